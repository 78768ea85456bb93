#pragma once

// Saves hold these members by name, so their spelling may not change.

#include "engine/core/enum_names.h"

/// The screen that is open.
NAMED_ENUM(g_GameState, NONE, LEVEL_SELECT, GAME, SETTINGS, SIDE, OPTIONS, SHOP, CREDITS, ACHIEVEMENT, CLUB, HISTORY,
           SQUAD, PLAYER, TRANSFER, RATINGS, FIXTURES, MATCH, TACTICS, TABLE);

/// The kind of device the game behaves as.
NAMED_ENUM(g_Device, NONE, IOS, ANDROID, STANDALONE, STANDALONE_TOUCHSCREEN, STANDALONE_MOUSE, STANDALONE_NEITHER,
           EDITOR);

/// A language; from `ENGLISH` to `VIETNAMESE` the value is its column in the text table.
NAMED_ENUM(g_Localization, NONE, ENGLISH, SPANISH, CHINESE_SIMPLIFIED, CHINESE_TRADITIONAL, GERMAN, ITALIAN, FRENCH,
           PORTUGUESE, JAPANESE, DANISH, DUTCH, FINNISH, GREEK, INDONESIAN, KOREAN, NORWEGIAN, RUSSIAN, SWEDISH, THAI,
           TURKISH, VIETNAMESE, ENGLISH_US, ENGLISH_GB);

/// The looks of the screens.
NAMED_ENUM(g_ColorScheme, NONE, PASTEL, CLEAN, TWINE, BLOCKY, DEFAULT, WHITE, DARK, GRASS, SPORT, SPORT_NO_BKG_INVERSE,
           PRO, JAPAN, COLORFUL, TEAM, TEAM_TRANSPARENT);

/// How a button is shown.
NAMED_ENUM(g_ButtonState, NONE, DEFAULT, HIGHLIGHTED, HIGHLIGHTED_BORDER, FLASHING, DISABLED, HIDDEN, UNHIDE, ON = 9,
           OFF);

/// The side by which a sliding panel enters or leaves.
NAMED_ENUM(g_ScreenSide, NONE, LEFT, RIGHT, TOP, BOTTOM, CENTER);

/// The steps of the tutorial's pointing hand.
NAMED_ENUM(g_TutorialState, NONE, READY, START, PAUSED, IN_PROGRESS, IN_PROGRESS_PART02, IN_PROGRESS_PART03, FINISH,
           END);

/// What sets the time of day.
NAMED_ENUM(g_DayNightCycle, NONE, DEFAULT, PRACTICE, MATCH_INIT, IN_PROGRESS);

/// A nation, by the code of its football association.
NAMED_ENUM(g_Nationality, NONE, ALB, ALG, AND, ARG, ARM, AUS, AUT, AZE, BLR, BEL, BOL, BIH, BRA, BUL, BFA, CMR, CPV,
           CAN, CHI, CHN, COL, CGO, CRC, CRO, CYP, CZE, DEN, COD, ECU, EGY, ENG, EST, FRO, FIJ, FIN, FRA, GAB, GEO, GER,
           GHA, GIB, GBR, GRE, GUI, HON, HUN, ISL, IND, IRN, IRQ, ISR, ITA, CIV, JPN, KAZ, KVX, LVA, LBY, LIE, LTU, LUX,
           MKD, MLI, MLT, MEX, MDA, MNE, MAR, NED, NCL, NZL, NGA, NIR, NOR, PAN, PNG, PAR, PER, POL, POR, QAT, IRL, ROU,
           RUS, SMR, KSA, SCO, SEN, SRB, SVK, SVN, SOL, RSA, KOR, ESP, SWE, SUI, SYR, TAH, THA, TRI, TUN, TUR, UGA, UKR,
           UAE, USA, URU, UZB, VEN, WAL, ZAM);

/// The seven league countries, the six continents of the tournament's qualifying, and its finals.
NAMED_ENUM(s_Country, NONE, ENGLAND, SPAIN, GERMANY, ITALY, FRANCE, USA, CHINA, AFRICA, AMERICA_NORTH, AMERICA_SOUTH,
           ASIA, EUROPE, OCEANIA, FINALS);

/// The pattern of a kit.
NAMED_ENUM(s_Shirt, NONE, DEFAULT, STRIPES, HOOPS, HALF, SLEEVES, CHEQUERED, QUARTERS);
