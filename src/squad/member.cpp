// A member's names, age, place in the squad and fitness.

#include "squad/member.h"

#include "engine/core/maths.h"
#include "engine/text/typed_text.h"
#include "shell/game_state.h"
#include "shell/save/save_data.h"
#include "shell/texts/strings.h"
#include "squad/position.h"
#include "squad/team.h"

#include <algorithm>

namespace {

constexpr float fullFitness = 100;

// Covers only the shirts 1 to 11, and a member without a position has none of them. Several
// positions share a number, so a match here does not mean that the number is free.
bool isCustomaryNumber(Football::Position position, int number)
{
    using enum Football::Position;
    // clang-format off
    switch (position) {
    case GK:           return number == 1;
    case RB: case RWB: return number == 2;
    case LB: case LWB: return number == 3;
    case CB:           return number == 4 || number == 5;
    case DM: case CM:  return number == 6 || number == 8;
    case RM: case RW:  return number == 7;
    case CF:           return number == 9;
    case AM:           return number == 10;
    case LM: case LW:  return number == 11;
    case NONE:         break;
    }
    // clang-format on
    return false;
}

}

std::string Member::getName() const
{
    // One typed part is enough to take this way. Both parts then come from the getters, which
    // decide whether a given name may fill the gap.
    if (!nameFirstUserEdit.empty() || !nameSurnameUserEdit.empty()) {
        const std::string first = getNameFirst(), surname = getNameSurname();
        // The space is added only between two parts, so a single one stands without a stray blank.
        return first.empty() || surname.empty() ? first + surname : first + " " + surname;
    }
    if (!nameNicknameID.empty())
        return getNameFirst();

    std::string name = getNameFirst() + " ";
    if (!nameMiddleID.empty())
        name += Strings_Name::getString(nameMiddleID) + " ";
    return nameSurnameID.empty() ? name : name + Strings_Name::getString(nameSurnameID);
}

std::string Member::getNameFirst() const
{
    if (!nameFirstUserEdit.empty())
        return nameFirstUserEdit;
    // The nickname replaces the first name, and getNameSurname then returns nothing, so the two
    // together never show a nickname with a surname.
    return Strings_Name::getString(nameNicknameID.empty() ? nameFirstID : nameNicknameID);
}

std::string Member::getNameSurname() const
{
    if (!nameSurnameUserEdit.empty())
        return nameSurnameUserEdit;
    // A first name typed alone is the whole name: the given surname is not added to it.
    if (!nameFirstUserEdit.empty() || !nameNicknameID.empty() || nameSurnameID.empty())
        return {};
    return Strings_Name::getString(nameSurnameID);
}

void Member::setNameEdits(std::string_view first, std::string_view surname)
{
    nameFirstUserEdit = typing::cleaned(first, longestNameEdit);
    nameSurnameUserEdit = typing::cleaned(surname, longestNameEdit);
}

void Member::afterReading()
{
    // The arguments are views of the very fields being set. That works because each field is read
    // before it is overwritten, and setting the first name leaves the surname alone; exchanging
    // the two would break this.
    setNameEdits(nameFirstUserEdit, nameSurnameUserEdit);
}

std::string Member::squadStatus(const Member& member)
{
    // The eleven is asked first, so a member who stands in it is first team whatever his bench
    // mark says.
    if (Position::containsMember(&member, false))
        return Strings::getString("S_Squad_FirstTeam");
    return Strings::getString(member.subs ? "S_Squad_InSquad" : "S_Squad_Reserves");
}

bool Member::isReservePlayer() const
{
    return !subs && !Position::containsMember(this, false);
}

MemberPtr Member::findMember(int ID)
{
    if (!Soccer::teamPlayer)
        return nullptr;
    const auto& squad = Soccer::teamPlayer->squad;
    const auto found = std::ranges::find(squad, ID, &Member::ID);
    return found == squad.end() ? nullptr : *found;
}

int Member::lowestSquadNumAvailable() const
{
    constexpr int highestNumber = 49;

    if (!Soccer::teamPlayer || Soccer::teamPlayer->squad.empty())
        return 1;

    const auto& squad = Soccer::teamPlayer->squad;
    // The answer if the loop finds nothing better, which takes 12 to 49 all being in use: the
    // highest free number below 12, or 1 if there is none.
    int lastFree = 1;
    for (int number = 1; number <= highestNumber; ++number) {
        if (std::ranges::find(squad, number, &Member::squadNum) != squad.end())
            continue;
        // Numbers up to 11 are given only to the position they belong to. A CB gets 5 when 4 is
        // taken; when both are taken he gets 12 or the next free number above it.
        if (number > Team::firstEleven || isCustomaryNumber(position_primary, number))
            return number;
        lastFree = number;
    }
    return lastFree;
}

std::string Member::getFitnessText() const
{
    return fmt::format("{}%", maths::roundToInt(fitness));
}

Color Member::getFitnessColor() const
{
    using colors::yellow;
    constexpr Color orange = Color::bytes(255, 128, 0);

    // Each band blends from its lower colour to its upper one: a fitness of 84 lies 9/15, or 0.6,
    // of the way from yellow to green.
    if (fitness >= 75)
        return maths::lerp(yellow, colors::green, (fitness - 75) / 15);
    if (fitness >= 62.5f)
        return maths::lerp(orange, yellow, (fitness - 62.5f) / 12.5f);
    return maths::lerp(colors::red, orange, (fitness - 50) / 12.5f);
}

void Member::changeFitness(float changeAmount, bool forced)
{
    // Unforced changes outside a match are ignored. The sum is held to the range, so 95 and a gain
    // of 10 make 100.
    if (forced || Soccer::isInMatch())
        fitness = maths::clamp(fitness + changeAmount, 0.0f, fullFitness);
}

void Member::changeFitnessTeam(Team& team, float changeAmount)
{
    // Forced, so that it also works between matches.
    for (const MemberPtr& member : team.squad)
        member->changeFitness(changeAmount, true);
}

void Member::resetFitness(Team& team)
{
    for (const MemberPtr& member : team.squad)
        member->fitness = fullFitness;
}

bool Member::anyPlayerBelowFitness(const Team& team, int fitnessLevel)
{
    // An empty squad gives false.
    return std::ranges::any_of(team.squad, [&](const MemberPtr& member) { return member->fitness <= fitnessLevel; });
}

int Game_GlobalFunc::calcAge(DateTime currentDate, DateTime birthDate)
{
    const int years = currentDate.year() - birthDate.year();
    // Takes a year off while this year's birthday is still to come. For someone born in May twenty
    // years ago and asked about in March, the current date moved back 20 years lies before his
    // birth, so he is 19; on the birthday itself he is 20.
    return birthDate > currentDate.addYears(-years) ? years - 1 : years;
}

int Game_GlobalFunc::calcAge(DateTime birthDate)
{
    return calcAge(Soccer::saveData.gameDate, birthDate);
}
