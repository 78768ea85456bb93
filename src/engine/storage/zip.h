#pragma once

#include "engine/storage/files.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

struct zip;

// Standard zip archives, held in memory as the bytes of their files. Entries are deflated and encrypted in the
// traditional way, and found by name in either case. Every failure throws `storage::Error`.
namespace storage {

/// One file of an archive, unpacked.
struct ZipEntry {
    std::string name;
    std::string content;
    bool isEncrypted = true;
};

/// An archive's entries. No bytes at all are an archive without any.
class ZipReader {
public:
    ZipReader(std::string_view archive, std::string password);

    /// In the archive's order.
    std::vector<std::string> names() const;
    bool contains(const std::string& name) const;
    /// How many entries that name finds. Names that differ only in case find one another: such twins are no archive
    /// that we write, and the first of them is the one read.
    std::size_t countOf(const std::string& name) const;
    /// The length of an entry's content, as the archive's directory gives it; 0 when there is none.
    std::size_t sizeOf(const std::string& name) const;
    /// An entry's content, checked against its checksum.
    std::string extract(const std::string& name) const;

private:
    std::string password_;
    std::shared_ptr<zip> archive_;
};

/// The archive with these entries (at least one) added or replaced, each in place of the first entry that its name
/// finds; its twins by that name go. The others are carried over as they are stored.
std::string zipWith(std::string_view archive, std::span<const ZipEntry> entries, const std::string& password);

}
