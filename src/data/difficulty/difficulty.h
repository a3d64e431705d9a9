#pragma once

#include "data/difficulty/difficulty_data.h"
#include "framework/prelude.h"

#include <typeindex>

namespace Morvale::Halcyn::Data {

/// The current difficulty, which the profile keeps, and the registry of the tuning records of every difficulty.
///
/// A kind of record derives from `DifficultyData`, has a `static T Read(const AssetNode&)`, is named once at start-up
/// with `RegisterType<T>()`, and has its entries in the "blackboardsList" of assets/DifficultyData.json.
class Difficulty {
public:
    struct ColorByDifficulty {
        DifficultyLevel diff;
        Engine::Color color;
    };

    /// The records of one type, at most one a level, in the order their levels were registered.
    struct LevelTable {
        std::type_index type;
        std::string name; ///< without namespaces
        std::vector<DifficultyData*> records;
    };

    static constexpr std::string_view difficultyDataName = "DifficultyData";

    static DifficultyLevel Current();
    /// A change requests a save and raises `OnDifficultyChanged`.
    static void SetCurrent(DifficultyLevel level);

    static Engine::Color Color() { return GetColor(Current()); }
    /// Transparent black for a level without a colour.
    static Engine::Color GetColor(DifficultyLevel diff);

    /// Lets the asset list records of this type, under its class name.
    template <class T>
    static void RegisterType() {
        RegisterReader(typeid(T), [](const AssetNode& node) -> std::shared_ptr<DifficultyData> {
            return std::shared_ptr<T>(new T(T::Read(node)));
        });
    }

    /// Has `Load` run when that signal is raised.
    static void Initialize(Signal<>& splashScreenFinished);
    /// Reads the asset and registers its records. Only the first call does.
    static void Load();

    /// Lookups go by the exact type. Throws `std::out_of_range` when there is no such record.
    template <class T>
    static T& GetData(DifficultyLevel level = Current()) {
        return static_cast<T&>(Find(typeid(T), level));
    }

    /// From Easy to Extreme.
    template <class T>
    static std::vector<T*> GetAllData() {
        std::vector<T*> records;
        for (DifficultyData* record : SortedData(typeid(T)))
            records.push_back(static_cast<T*>(record));
        return records;
    }

    static const std::vector<LevelTable>& Blackboards();
    static std::vector<DifficultyData*> GetUntypedData(std::type_index type);
    static std::vector<std::type_index> GetDataTypes();
    static std::vector<std::string> GetDataNames();

    /// Takes the place of the record of that type and level. `Init` is not called.
    static void AddData(std::shared_ptr<DifficultyData> record);
    /// Unregisters whichever record has that type and level.
    static void RemoveData(const DifficultyData& record);

private:
    struct Registry;
    using Reader = std::shared_ptr<DifficultyData> (*)(const AssetNode&);

    static void RegisterReader(const std::type_info& type, Reader reader);
    static DifficultyData& Find(const std::type_info& type, DifficultyLevel level);
    static std::vector<DifficultyData*> SortedData(std::type_index type);
};

} // namespace Morvale::Halcyn::Data
