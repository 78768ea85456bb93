#include "soak/trials.h"

#include "driver/hands.h"
#include "driver/monkey.h"
#include "engine/core/log.h"
#include "engine/core/objects/stage.h"
#include "engine/core/random.h"
#include "engine/storage/zip.h"
#include "engine/system/config.h"

namespace soak {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view hostileValues[] = {"",
                                              "0",
                                              "-1",
                                              "1",
                                              "11",
                                              "31",
                                              "9999",
                                              "-9999",
                                              "2147483647",
                                              "-2147483648",
                                              "99999999999999999999",
                                              "1e38",
                                              "-1e38",
                                              "1e-38",
                                              "NaN",
                                              "INF",
                                              "true",
                                              "false",
                                              "NONE",
                                              "*BYE*",
                                              "../../escape",
                                              "{}{0}%n",
                                              "&lt;color=",
                                              "\xff\xfe",
                                              "9999-12-31T23:59:59",
                                              "CUP_WON",
                                              "QUALIFY_FAIL",
                                              "CUP_FINAL",
                                              "FINALS",
                                              "BRAZIL",
                                              "FRIENDLY",
                                              "GK"};

class Vandal {
public:
    explicit Vandal(std::uint64_t seed) : random_(seed) {}

    void damage(const fs::path& folder)
    {
        const int target = below(10);
        if (target < 7)
            damageArchive(folder / "SAVE_GAME.sav", config::text("saves.career_password"));
        else if (target < 9)
            damageArchive(folder / "Keep/SAVE_SETTINGS.sav", config::text("saves.settings_password"));
        else
            damagePlainFile(folder / "Keep");
    }

private:
    int below(std::size_t limit) { return random_.whole(0, static_cast<int>(limit)); }

    void damageArchive(fs::path file, const std::string& password)
    {
        std::string bytes = storage::read(file);
        if (below(2) == 0) {
            spoilBytes(bytes);
        } else {
            const storage::ZipReader archive(bytes, password);
            storage::ZipEntry entry{archive.names().at(below(archive.names().size()))};
            entry.content = archive.extract(entry.name);
            spoilXml(entry.content);
            bytes = storage::zipWith(bytes, {&entry, 1}, password);
        }
        storage::write(file, bytes);
        if (below(4) == 0)
            storage::write(file.replace_extension(".old"), bytes);
    }

    void damagePlainFile(const fs::path& folder)
    {
        std::vector<fs::path> files(fs::directory_iterator(folder), {});
        std::erase_if(files, [](const fs::path& file) { return file.extension() != ".xml"; });
        std::ranges::sort(files);

        const fs::path& file = files.at(below(files.size()));
        std::string text = storage::read(file);
        below(2) == 0 ? spoilBytes(text) : spoilXml(text);
        storage::write(file, text);
    }

    void spoilBytes(std::string& bytes)
    {
        if (below(2) == 0)
            return bytes.resize(below(bytes.size()));
        for (int flips = 1 + below(4); flips > 0; --flips)
            bytes[below(bytes.size())] ^= static_cast<char>(1 << below(8));
    }

    /// Leaves the XML well formed: gives a field a hostile value, at one place or at all, or drops or doubles a part.
    void spoilXml(std::string& xml)
    {
        for (int edits = 1 + below(3); edits > 0; --edits) {
            const std::size_t close = xml.find("</", below(xml.size()));
            if (close == xml.npos)
                continue;
            const std::string name = xml.substr(close + 2, xml.find('>', close) - close - 2);
            const std::size_t open = xml.rfind('<' + name + '>', close);
            if (open == xml.npos)
                continue;

            const std::size_t length = close + name.size() + 3 - open;
            const bool isField = xml.find('<', open + 1) == close;
            if (isField && below(4) != 0)
                setField(xml, name, open, below(3) == 0);
            else if (below(2) == 0)
                xml.erase(open, length);
            else
                xml.insert(open, xml.substr(open, length));
        }
    }

    void setField(std::string& xml, const std::string& name, std::size_t first, bool isEverywhere)
    {
        const std::string_view value = hostileValues[below(std::size(hostileValues))];
        const std::string tag = '<' + name + '>';
        logging::write(logging::Type::Log,
                       fmt::format("Setting {} {} to \"{}\"", isEverywhere ? "every" : "one", tag, value));
        for (std::size_t open = isEverywhere ? xml.find(tag) : first; open != xml.npos;) {
            const std::size_t content = open + tag.size();
            xml.replace(content, xml.find('<', content) - content, value);
            open = isEverywhere ? xml.find(tag, content) : xml.npos;
        }
    }

    rng::Stream random_;
};

}

void damageTrial(std::uint64_t seed, const fs::path& scratch, const std::vector<Snapshot>& snapshots)
{
    const Snapshot& snapshot = restore(seed, scratch, snapshots);
    Vandal(~seed).damage(snapshot.isLeagueCareer ? scratch / "league" : scratch);

    // A hostile name is a missing text, and the game is right to say so and play on.
    driver::forgiveMissingTexts();
    resume(scratch, snapshot.isLeagueCareer, seed);
    driver::monkey(40);
    driver::goHome();
    stage::quit();
}

}
