/*
 * Edits the text of the one field that has the keyboard, held in a shared reference. Each update
 * erases first, then adds what was typed, then looks for Return; lateUpdate copies the result to
 * the label.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/core/clocks.h"
#include "engine/core/objects/object.h"
#include "engine/input/input.h"
#include "engine/system/screen.h"
#include "engine/text/font.h"
#include "engine/text/typed_text.h"
#include "engine/text/unicode.h"
#include "engine/ui/graphics/text.h"

namespace ui {
namespace {

constexpr float repeatDelay = 0.4f;
constexpr float repeatInterval = 0.06f;

Ref<InputField> focusedField;

}

void InputField::focus()
{
    focusedField = this;
    screen::setTextInput(true);
}

InputField* InputField::focused()
{
    return focusedField.get();
}

void InputField::dropFocus()
{
    if (std::exchange(focusedField, nullptr))
        screen::setTextInput(false);
}

void InputField::onEnable()
{
    if (focusesOnShow)
        focus();
}

void InputField::onDisable()
{
    if (isFocused())
        dropFocus();
}

void InputField::onRelease(Vec2, bool isOver)
{
    if (isOver)
        focus();
}

void InputField::update()
{
    if (!isFocused())
        return;
    // Erases a letter together with its accents: "e" with U+0301 loses three bytes at once. A
    // malformed byte comes back as the three bytes of U+FFFD, so the piece can be longer than the
    // text, hence the limit.
    if (isErasing() && !text.empty())
        text.resize(text.size() - std::min(text.size(), unicode::characters(text).back().size()));
    type(input::typedText());
    if (input::wasPressed(input::Key::Return)) {
        // Focus goes first, so that a listener can give the keyboard to a field and have it stay
        // there.
        dropFocus();
        onSubmit(object());
    }
}

void InputField::lateUpdate()
{
    if (label) {
        label->text = text;
        label->style.hasMarkup = false;
        label->showsCaret = isFocused() && maths::repeat(clocks::now(), 1) < 0.6f;
    }
    if (placeholder)
        placeholder->setEnabled(text.empty());
}

void InputField::type(std::string_view typed)
{
    if (typed.empty())
        return;
    std::u32string characters = unicode::decode(text);
    for (const char32_t character : unicode::decode(typed)) {
        // What no font draws would show as an empty box, and what a file may not hold would be lost on saving.
        const bool isTaken = typing::isAllowed(character) && fonts::anyDraws(character);
        // The limit counts code points, so "e" with U+0301 uses up two. Text that is already
        // longer is kept but cannot grow.
        if (isTaken && (characterLimit == 0 || characters.size() < characterLimit))
            characters += character;
    }
    text = unicode::encode(characters);
}

bool InputField::isErasing()
{
    // The first press erases at once and sets the longer wait; holding the key then repeats at the
    // shorter one.
    const bool isFirst = input::wasPressed(input::Key::Backspace);
    if (!isFirst && !(input::isHeld(input::Key::Backspace) && clocks::now() >= nextErase_))
        return false;
    nextErase_ = clocks::now() + (isFirst ? repeatDelay : repeatInterval);
    return true;
}

}
