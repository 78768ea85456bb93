#pragma once

// What the start requires of a continued career's calendar and squad once they are loaded. The import holds a file to
// the same, so that nothing it takes in is given up by the next start.

#include <memory>
#include <string_view>
#include <vector>

class Fixtures;
struct Member;
struct Save_Data;

namespace Soccer {

/// A calendar that is not empty, holds a match of the career's club, and reaches the career's week: the week after the
/// last match is the furthest that a calendar reaches.
bool isCalendarOfCareer(const Fixtures& calendar, const Save_Data& career);

/// A squad that is not empty, and whose every member, but a placeholder, plays for `club`: a squad of the other career,
/// or of another club, is not this career's.
bool isSquadOfClub(const std::vector<std::shared_ptr<Member>>& squad, std::string_view club);

}
