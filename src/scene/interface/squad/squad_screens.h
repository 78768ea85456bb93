#pragma once

#include "scene/interface/kit.h"

namespace scene {

void authorSquadList(kit::Parent canvas);
void authorRatingsList(kit::Parent canvas);
void authorTransferList(kit::Parent canvas);
/// The card, with its help panel and the question before a transfer.
void authorPlayerCard(kit::Parent canvas);
/// The card's footballer with his own camera and light, on the layer "Screen_RenderTexture".
void authorCardFigure(kit::Parent layer);
/// The screen and the choice of formation, and the board's shirts in the world.
void authorTactics(kit::Parent canvas);
void authorTacticsBoard();

}
