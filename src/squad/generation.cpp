// Who is made for a new squad, for the transfer list and for the season's youth intake.

#include "career/economy.h"
#include "career/leagues/league.h"
#include "engine/core/maths.h"
#include "engine/core/random.h"
#include "match/match.h"
#include "menus/widgets/scroll_list.h"
#include "screens/career/stage_screens.h"
#include "shell/debug_log.h"
#include "shell/globals/game_settings.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/random_draws.h"
#include "shell/save/save_data.h"
#include "shell/texts/strings.h"
#include "squad/line_up.h"
#include "squad/member.h"
#include "squad/new_member.h"
#include "squad/position.h"
#include "squad/tactic.h"
#include "squad/team.h"

#include <algorithm>

using Game_GlobalFunc::RandomGaussian;
using Game_GlobalFunc::RandomSkew;

namespace {

constexpr Football::Position keeper = Football::Position::GK;
// A club holding exactly this sum already counts as rich when the source tier is drawn, but gets a
// quality boost for its money only above it.
constexpr int richClubCash = 50'000'000;

/// A range of quality in per cent of a team's.
struct Band {
    int low, high;
};

int drawInBand(Band band, int teamQuality)
{
    // The bounds are whole numbers, rounded down: a band of 75 to 85 for a team of quality 70
    // gives 52 to 59.
    return RandomGaussian(teamQuality * band.low / 100, teamQuality * band.high / 100);
}

float onScale(int quality)
{
    return maths::clamp<float>(quality, 1, Football::maxAttributeWhole);
}

Football::Position positionOfSlot(const Team& team, int slot)
{
    // The formation knows only places on the pitch, so the slot is first turned into a place and
    // then into a position.
    const Football::Pitch_Position place = Tactic::of(team.formation).place(slot);
    return Tactic::getFormationPosition(place.lengthways, place.across);
}

/// Adds a new member to the end of the squad, with the next shirt number.
Member& sign(Team& team, Football::Position position, float quality, bool youth = false)
{
    // The reference is to the member himself, not to the vector's entry, so it stays valid when
    // later signings make the vector grow.
    Member& member = *team.squad.emplace_back(createMember({.position = position, .quality = quality, .youth = youth}));
    // The size already includes him, so the first member of an emptied squad wears 1.
    member.squadNum = team.squad.size();
    if (Game_GlobalVar::gameZenithMode && std::abs(team.quality - quality) >= 15)
        Debug_Log::OutPause(fmt::format("Team.CreateTeamSquadTournament: Warning!!! Quality of player is vastly "
                                        "different to team quality = {}, player quality = {}, name = {}",
                                        team.quality, quality, member.getName()),
                            4, nullptr, Debug_Log::ORANGE);
    return member;
}

/// Starts the squad anew with an eleven whose qualities lie within `spread` of the team's and average to it.
void signFirstEleven(Team& team, int spread)
{
    // Both limits are held to the scale: a team of quality 2 with a spread of 3 draws from 1 to 5,
    // not from -1.
    const std::vector<float> qualities = Game_GlobalFunc::NumbersWhichAverage(
        Team::firstEleven, onScale(team.quality - spread), onScale(team.quality + spread), team.quality);
    team.squad.clear();
    for (int slot = 0; slot < Team::firstEleven; ++slot)
        sign(team, positionOfSlot(team, slot), qualities.at(slot));
    // The squad holds just the eleven at this point; the callers add bench and reserves
    // afterwards.
    Position::recreate();
}

/// Mostly the user's own tier; a rich or a leading club is rarely offered players from below.
int drawSourceTier(const League& own, int cash)
{
    const auto draw = [&] { return RandomSkew(1, League::numLeaguesInCountry(own.country), own.league); };
    int tier = draw();
    if (cash >= richClubCash) {
        // A rich club draws up to three times in all, stopping at the first tier that is not below
        // its own. If a lower tier came up half the time, it would survive in one case out of
        // eight.
        for (int redraws = 0; redraws < 2 && tier > own.league; ++redraws)
            tier = draw();
    } else if (own.league <= 2 ? tier > own.league : tier != own.league) {
        // One more draw, whose result stands. Clubs in tiers 1 and 2 repeat only a lower tier;
        // clubs further down repeat any tier but their own, which keeps their offers closer to
        // home.
        tier = draw();
    }
    return tier;
}

/// Any club but the user's; that one only when there is no other.
const Team& drawSellingClub(int cash)
{
    const auto own = League::findLeague(Soccer::teamPlayer->team, true);
    if (!own)
        return *Soccer::teamPlayer;

    const auto country = static_cast<s_Country>(RandomSkew(
        static_cast<int>(s_Country::ENGLAND), static_cast<int>(s_Country::CHINA), static_cast<int>(own->country)));
    const auto source = League::getLeague(country, drawSourceTier(*own, cash));
    // This is a copy, because the user's club is struck from it below and the league must keep its
    // own list. If no league is found for the drawn country and tier, the user's league serves
    // instead.
    std::vector<TeamPtr> clubs = (source ? source : own)->teams;
    std::erase_if(clubs, [](const TeamPtr& club) { return club->team == Soccer::teamPlayer->team; });
    // The reference leads to the club itself, not to an entry of the local list, so it lives as
    // long as the league holds the club.
    return clubs.empty() ? *Soccer::teamPlayer : *clubs[rng::whole(0, clubs.size())];
}

}

void Team::CreateTeamSquad()
{
    // Each band is equally likely, so the repeated last one gives 60 to 80 per cent two chances in
    // five.
    static constexpr Band benchBands[] = {{95, 100}, {90, 95}, {75, 90}, {60, 80}, {60, 80}};
    // An index into the bands above: it has to move with them if a band is added or reordered.
    constexpr int firstYouthBand = 3;
    const auto qualityIn = [&](Band band) { return onScale(drawInBand(band, quality)); };

    signFirstEleven(*this, 3);

    sign(*this, keeper, qualityIn({75, 85})).subs = true;
    bool youth = false; // From the first youngster on, the rest of the bench is young too.
    // Starts at 1 because the keeper signed above already has the first place on the bench.
    for (int place = 1; place < benchSize; ++place) {
        const Football::Position position = randomPosition(1);
        const int band = rng::whole(0, std::size(benchBands));
        // If the bands drawn are 1, 3 and 0, the third man is young as well, although his quality
        // comes from the best band.
        youth = youth || band >= firstYouthBand;
        sign(*this, position, qualityIn(benchBands[band]), youth).subs = true;
    }

    // These last three are left off the bench and so are the reserves.
    sign(*this, keeper, qualityIn({65, 75}), true);
    for (int reserve = 0; reserve < 2; ++reserve) {
        const Football::Position position = randomPosition(1);
        sign(*this, position, qualityIn({50, 70}), true);
    }
}

void Team::CreateTeamSquadTournament()
{
    signFirstEleven(*this, 5);

    // Every starter has an understudy, and every other understudy sits on the bench.
    for (int slot = 0; slot < firstEleven; ++slot)
        sign(*this, positionOfSlot(*this, slot), drawInBand({90, 100}, quality)).subs = slot % 2 == 0;
    // With eleven starters and eleven understudies, six of them on the bench, this young keeper is
    // the 23rd member.
    sign(*this, keeper, onScale(drawInBand({85, 95}, quality)), true);
}

MemberPtr Team::CreatePlayer(int weekNum)
{
    const int cash = Game_GlobalFunc::Cash_Get();
    const bool topTier = Match::Difficulty() <= 1;

    MemberOrder order{.position = randomPosition(0), .potentialBoost = topTier ? 0.5f : 0, .onTransferList = true};
    // The draw runs from 0 to 99, so the setting is a chance in per cent.
    order.youth = rng::whole(0, 100) < Game_Settings::TransferChance_Youth;
    // Has to be set before the quality, which is drawn as a share of this club's.
    order.team = &drawSellingClub(cash);
    // Whole multiples of the rich sum count, up to 3: 120 million gives 2, and 150 million or more
    // gives 3. Without that money a difficulty of at most 1 still gives 1.
    order.qualBoost = cash > richClubCash ? std::min(cash / richClubCash, 3) : topTier ? 1 : 0;
    // For a selling club of quality 20, a grown player is drawn between 18 and 22 and a youth
    // between 15 and 18. The boost is added before the clamp, so it cannot lift him off the scale.
    order.quality =
        onScale(drawInBand(order.youth ? Band{75, 90} : Band{90, 110}, order.team->quality) + order.qualBoost);

    const MemberPtr member = createMember(order);
    member->transfer_weekAdded = weekNum == -1 ? Soccer::saveData.weekNum : 0;
    // The upper end is excluded, as the draws used as indices also rely on, so he stays 2, 3 or 4
    // weeks.
    member->transfer_weeksLeft = rng::whole(2, 5);
    return member;
}

// The new member is in no squad yet; placing and numbering him is left to the caller, as
// PromoteYouth does.
MemberPtr Team::CreatePlayer(float qual, bool potentialSameAsQual)
{
    return createMember({.position = randomPosition(0),
                         .quality = qual,
                         .youth = true,
                         .maxPotential = potentialSameAsQual ? qual : 0,
                         .abilities = !potentialSameAsQual});
}

void Team::PromoteYouth()
{
    static constexpr Band bands[] = {{85, 95}, {75, 85}, {65, 75}, {55, 65}};
    constexpr int largestIntake = 5;

    Team& club = *Soccer::teamPlayer;
    // Empty places are no players: a youth takes one where it is free.
    const int room = std::min(largestIntake, maxSquad - club.NumberValidPlayers());
    // The number is drawn once, before the first round, so the places filled by the loop do not
    // change it.
    for (int count = RandomGaussian(0, room); count > 0; --count) {
        const MemberPtr youth =
            CreatePlayer(onScale(drawInBand(bands[rng::whole(0, std::size(bands))], club.quality)), false);
        // His progress this season is measured from the day he arrives, so the snapshot is taken
        // now.
        youth->initQuality_Start();
        // Chosen before he joins, while the squad holds only the others' numbers. Since each youth
        // joins before the next is made, two of them do not compete for the same free number.
        youth->squadNum = youth->lowestSquadNumAvailable();
        line_up::join(youth);
        if (const auto& news = GUI_Manager::gui_Screen_Match_StartSeason_MessageScrollList)
            news->AddString(youth->getName() + " " + Strings::getString("S_Transfers_Youth"));
    }
}
