#pragma once

namespace save {

/// Makes the career records that one step saves reach the disk together or not at all: `const save::Batch batch;`.
///
/// While one lives, their entries are held in memory, where loads see them. The archive is written once: when the
/// outermost batch ends, or before it is validated or backed up. A step that ends in an exception writes nothing.
class Batch {
public:
    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

private:
    int exceptionsAtStart_;
};

}
