#pragma once

#include "engine/system/config.h"

namespace Game_GlobalVar {

/// The game's title.
inline constexpr std::string_view gameName = "Zorvane";

/// Where error reports are mailed.
inline std::string companyEmail_QA()
{
    return config::text("contact.error_reports");
}

/// The game's page in the store.
inline std::string appStoreLink_Android()
{
    return config::text("contact.store_page");
}

/// Typed into a name field, switches the debug mode. Never log it.
inline std::string debugCode()
{
    return config::text("codes.debug");
}

/// Typed into a name field, shows the credits line. Never log it.
inline std::string creatorCode()
{
    return config::text("codes.creator");
}

}
