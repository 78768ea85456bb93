#include "scene/interface/squad/squad_screens.h"

#include "scene/interface/screens.h"

void scene::authorSquadScreens(Object& canvas, Object& filmed)
{
    authorSquadList(canvas);
    authorRatingsList(canvas);
    authorTransferList(canvas);
    authorPlayerCard(canvas);
    authorCardFigure(filmed);
    authorTactics(canvas);
    authorTacticsBoard();
}
