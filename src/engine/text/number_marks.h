#pragma once

#include <string>

namespace unicode {

/// How a language sets a number's digits apart: "," and "." in English, the other way round in German.
struct NumberMarks {
    std::string group;
    std::string decimal;
};

/// The marks of a tag such as "de" or "pt_BR".
NumberMarks numberMarks(const std::string& tag);

}
