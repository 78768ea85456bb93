#pragma once

namespace save {

/// At start-up: backs each archive up if it is sound, restores it from a sound backup if not, or else clears it away.
/// A missing settings archive is simply begun anew. Also makes the keep and download folders.
void openArchives();

}
