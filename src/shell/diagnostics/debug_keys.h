#pragma once

namespace Debug_script {

/// In the debug mode, acts on the first function key released in this frame.
void Debug_Keys();

}
