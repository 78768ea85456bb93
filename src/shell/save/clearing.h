#pragma once

// Clearing away the files of a career that has ended, or of settings that cannot be kept.
namespace Soccer {

/// Each deletes its files, but leaves those that cannot be read, and the career's while they cannot be replaced.
void ClearFiles(bool keepImportSaveOnRestart);
void ClearSettings();

}
