#pragma once

#include <filesystem>
#include <functional>

namespace save {

/// Makes the records that one step saves reach the disk together or not at all: `const save::Batch batch;`. That is
/// the career's entries, and the settings and the plain files of the keep folder that the step saves beside them.
///
/// While one lives, what they write is held in memory, where loads, checks and backups see it. Batches nest, and only
/// they count their nesting: the outermost holds the files (`storage::holdWrites`) and the career archive once, and
/// when it ends they reach the disk, the career archive written once. A step that ends in an exception writes
/// nothing, and neither does the step around it: a batch that ends in an exception inside another, even one that is
/// caught there, leaves the outermost batch nothing to write, as does a save inside it that fails. A failure to write
/// is logged as the batch's ("Save.Batch: "), and the player is told; what the step saved is still seen, and goes out
/// whole with the next save that can be written, or not at all. Such a step is lost (`isStepLost`) until a batch has
/// put it on the disk: every later batch takes it, whatever it saves itself, and a save of the career or of a plain
/// file made alone goes out in one. The plain files that the step wrote go out again (`writeAgainIfStepIsLost`), so
/// do the settings that their archive still holds, and so does the career: a batch spoilt only as its career archive
/// is made leaves the archive holding the step's entries, and one spoilt before has the archive made anew from the
/// records in memory, which hold the whole step.
class Batch {
public:
    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

private:
    int exceptionsAtStart_;
};

/// For a save that fails while a batch is open, before its file is held: the outermost batch then writes nothing. The
/// player is told, unless `isNews` is false: they know already that nothing of the kind is kept in this run (the career
/// archive withheld). A batch spoilt by such a failure alone is then no news either, one spoilt by another too is.
void spoilBatch(bool isNews = true);

/// For a file that changes in the middle of a step, before the step's batch opens (the trophy cabinet, in a match):
/// `write` runs in the next outermost batch, as its files are about to reach the disk, so that the file goes with
/// the rest of the step. Until a batch has put it on the disk, each later one runs it again. A later call for the same
/// file takes the place of this one.
///
/// `goesWith` is the file of the step's own record that the write mirrors (the achievements, for the cabinet). Once a
/// batch that it was due in writes nothing, what the step saved lives on only in memory: the write then waits for the
/// next batch that saves that record again, as each does that takes the lost step, and a save of anything else leaves
/// it waiting. One that goes with no record is dropped with the step.
void writeWithNextBatch(const std::filesystem::path& file, std::function<void()> write,
                        std::filesystem::path goesWith = {});
/// For a plain file of the keep folder that a step writes while its batch holds the files: should the batch write
/// nothing, `write` saves it again, as the step left it, in the next outermost batch, with the rest of the step, so
/// that the step reaches the disk whole. A later write of the file, or a call for it, takes the place of this one.
void writeAgainIfStepIsLost(const std::filesystem::path& file, std::function<void()> write);

/// At a start, which reads the records again from the disk, and as the career in memory is cleared for it: a write
/// that waits for a step that memory alone held has lost that step, and goes, as does a lost step.
void dropOwedWrites();
/// Whether such a write waits: a save made alone then goes out in a batch, so that it takes the write with it.
bool isWaitingForBatch();
/// Whether a step that wrote nothing waits to go out with the next batch: a save of the career or of a plain file
/// made alone then goes out in a batch, so that it takes the whole step with it.
bool isStepLost();
/// Whether a write of that file waits.
bool isWaitingForBatch(const std::filesystem::path& file);

}
