/*
 * Asks ICU for a language's grouping and decimal marks, falling back on the English ones if it
 * reports a failure.
 */
#include "engine/text/number_marks.h"

#include <unicode/dcfmtsym.h>

namespace unicode {

NumberMarks numberMarks(const std::string& tag)
{
    using Symbols = icu::DecimalFormatSymbols;
    UErrorCode status = U_ZERO_ERROR;
    // The keyword selects the marks used with Latin digits, whatever digits the language prefers.
    const Symbols symbols(icu::Locale((tag + "@numbers=latn").c_str()), status);
    if (U_FAILURE(status))
        return {",", "."};

    NumberMarks marks;
    symbols.getSymbol(Symbols::kGroupingSeparatorSymbol).toUTF8String(marks.group);
    symbols.getSymbol(Symbols::kDecimalSeparatorSymbol).toUTF8String(marks.decimal);
    return marks;
}

}
