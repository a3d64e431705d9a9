/*
 * Keeps the tuning records by type and level and the colour of each level, both read once from a
 * JSON asset. The static functions share one `Registry`, reached through `Global`. Readers must be
 * registered before `Load` runs, since each entry is matched to its reader by class name; the
 * record is then read, initialised and added. Lookups go from the exact type to its `LevelTable`
 * and on to the level. The current level is not held here but in `AllStats`, as an integer.
 */
#include "data/difficulty/difficulty.h"

#include "data/all_stats.h"
#include "engine/assets/assets.h"
#include "engine/scene/full_class_name.h"
#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::Data {
namespace {

/// What a record is read from: its entry in the list, or the file that the entry names, which may hold a member for
/// each level.
AssetNode RecordSource(const AssetNode& entry, DifficultyLevel level) {
    // An entry without "asset" is the record itself.
    const auto fileName = entry.Find("asset");
    if (!fileName)
        return entry;
    const AssetNode file = Assets::Json(fileName->As<std::string>());
    // A file {"Easy": ..., "Hard": ...} yields its "Hard" member for Hard. For Normal, which has
    // no member there, the whole file is the record, so one file can serve several levels.
    return file.IsObject() ? file.Find(NameOf(level)).value_or(file) : file;
}

} // namespace

// Ownership and lookup are separate: `blackboardsList` owns the records, while the tables in
// `blackboardsDico` hold plain pointers to them.
struct Difficulty::Registry : Tracked {
    Registry() { Register(*this, Event::OnDifficultyChanged); }

    // Null when the type has no table. The pointer leads into a vector that `Add` may grow, so it
    // must not be kept across an `Add` of a new type.
    LevelTable* FindTable(std::type_index type) {
        const auto table = std::ranges::find(blackboardsDico, type, &LevelTable::type);
        return table == blackboardsDico.end() ? nullptr : &*table;
    }

    // Files the record under its dynamic type and its `difficultyLevel`, which must be set by now.
    // A record of the same level is replaced in its place: a new Hard in Easy, Hard, Extreme stays
    // second. The old one remains owned, so references to it handed out by `Find` stay valid.
    void Add(std::shared_ptr<DifficultyData> owned) {
        DifficultyData& record = *blackboardsList.emplace_back(std::move(owned));
        LevelTable* table = FindTable(typeid(record));
        if (!table)
            table = &blackboardsDico.emplace_back(LevelTable{typeid(record), ClassName(typeid(record)), {}});
        const auto entry = std::ranges::find(table->records, record.difficultyLevel, &DifficultyData::difficultyLevel);
        if (entry == table->records.end())
            table->records.push_back(&record);
        else
            *entry = &record;
    }

    std::shared_ptr<DifficultyData> ReadRecord(const AssetNode& entry) const {
        const auto reader = readers.find(entry.Get<std::string>("type"));
        // Has to precede the use of `reader`, which for an unknown type is the end iterator.
        entry["type"].Require(reader != readers.end(), "no such type of record is registered");
        const DifficultyLevel level = ReadDifficultyLevel(entry["difficultyLevel"]);
        auto record = reader->second(RecordSource(entry, level));
        // The level comes from the list's entry and overrides whatever the reader put there.
        record->difficultyLevel = level;
        return record;
    }

    std::map<std::string, Reader> readers;
    bool loaded = false;
    std::vector<ColorByDifficulty> colors;
    std::vector<std::shared_ptr<DifficultyData>> blackboardsList; ///< keeps replaced and removed records alive too
    std::vector<LevelTable> blackboardsDico;
};

DifficultyLevel Difficulty::Current() {
    return static_cast<DifficultyLevel>(AllStats::Global().Difficulty.Value());
}

// Setting the level already in force neither stores nor raises anything. Otherwise the value is
// stored first, so that a listener calling `Current` gets the new level.
void Difficulty::SetCurrent(DifficultyLevel level) {
    if (level == Current())
        return;
    AllStats::Global().Difficulty = static_cast<int>(level);
    Invoke(Global<Registry>(), Event::OnDifficultyChanged);
}

Color Difficulty::GetColor(DifficultyLevel diff) {
    const auto& colors = Global<Registry>().colors;
    const auto entry = std::ranges::find(colors, diff, &ColorByDifficulty::diff);
    return entry == colors.end() ? Colors::clear : entry->color;
}

// The key is the class name alone, so a second type with the same name in another namespace would
// replace the first one's reader.
void Difficulty::RegisterReader(const std::type_info& type, Reader reader) {
    Global<Registry>().readers[ClassName(type)] = reader;
}

void Difficulty::Initialize(Signal<>& splashScreenFinished) {
    splashScreenFinished.Connect(Global<Registry>(), Load);
}

void Difficulty::Load() {
    Registry& registry = Global<Registry>();
    // The flag is set before anything is read, so a call to `Load` from within a record's `Init`
    // returns at once.
    if (std::exchange(registry.loaded, true))
        return;
    const AssetNode asset = Assets::Json(std::string(difficultyDataName) + ".json");
    for (const AssetNode& entry : asset["colors"].Items())
        registry.colors.push_back({ReadDifficultyLevel(entry["diff"]), entry.Get<Engine::Color>("color")});
    for (const AssetNode& entry : asset["blackboardsList"].Items()) {
        auto record = registry.ReadRecord(entry);
        // `Init` runs before the record is added: it can look up records listed earlier, but not
        // itself or later ones.
        record->InvokeInit();
        registry.Add(std::move(record));
    }
}

DifficultyData& Difficulty::Find(const std::type_info& type, DifficultyLevel level) {
    if (const LevelTable* table = Global<Registry>().FindTable(type))
        for (DifficultyData* record : table->records)
            if (record->difficultyLevel == level)
                return *record;
    throw std::out_of_range(fmt::format("No {} is registered for {}", ClassName(type), NameOf(level)));
}

// Sorts a copy; the table keeps the order of registration.
std::vector<DifficultyData*> Difficulty::SortedData(std::type_index type) {
    auto records = GetUntypedData(type);
    std::ranges::sort(records, [](auto* a, auto* b) { return a->CompareTo(b->difficultyLevel) < 0; });
    return records;
}

const std::vector<Difficulty::LevelTable>& Difficulty::Blackboards() {
    return Global<Registry>().blackboardsDico;
}

std::vector<DifficultyData*> Difficulty::GetUntypedData(std::type_index type) {
    const LevelTable* table = Global<Registry>().FindTable(type);
    return table ? table->records : std::vector<DifficultyData*>();
}

std::vector<std::type_index> Difficulty::GetDataTypes() {
    std::vector<std::type_index> types;
    for (const LevelTable& table : Blackboards())
        types.push_back(table.type);
    return types;
}

// Types of different namespaces can share a name, which is listed once.
std::vector<std::string> Difficulty::GetDataNames() {
    std::vector<std::string> names;
    for (const LevelTable& table : Blackboards())
        if (std::ranges::count(names, table.name) == 0)
            names.push_back(table.name);
    return names;
}

// Adding a record that is already in its table does nothing, which avoids a second owning entry.
// The caller must have set `difficultyLevel`, or the record counts as Easy.
void Difficulty::AddData(std::shared_ptr<DifficultyData> record) {
    Registry& registry = Global<Registry>();
    const DifficultyData& added = *record;
    const LevelTable* table = registry.FindTable(typeid(added));
    if (!table)
        Log::Message("Add type {0} to Admin Diff Dico", FullClassName(typeid(added)));
    if (!table || std::ranges::count(table->records, &added) == 0)
        registry.Add(std::move(record));
}

// Matches by level, not by address, so any record of that type and level will do as the argument.
// The table stays even when emptied, and `GetDataTypes` still lists its type.
void Difficulty::RemoveData(const DifficultyData& record) {
    if (LevelTable* table = Global<Registry>().FindTable(typeid(record)))
        std::erase_if(table->records, [&](auto* entry) { return entry->difficultyLevel == record.difficultyLevel; });
}

} // namespace Morvale::Halcyn::Data
