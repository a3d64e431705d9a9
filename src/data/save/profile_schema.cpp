// What the save file holds of each record of the profile. These keys are the file format: saves on players' devices
// and on the server depend on them, so they stay as they are when a member is renamed.

#include "data/save/value_codec.h"

namespace Morvale::Halcyn::Data {

/// Reaches the value of a stat without the save request that setting it makes.
struct StatAccess {
    // The parameter serves only to deduce `T` from a stat derived from `SaveableStat<T>`. It is
    // never dereferenced, so callers pass null.
    template <class T>
    static auto ValueMember(const SaveableStat<T>*) {
        return &SaveableStat<T>::value;
    }
};

namespace {

/// A text stat that holds no text is written as null.
struct TextStatCodec : Codec<std::string> {
    // Replaces only the writing; reading is inherited from the codec.
    static Json Write(const std::string& text) { return text.empty() ? Json() : Json(text); }
};

// How high a level or an index may go is a matter of tuning, which can change under a save: their users see to that.
void CheckLevel(const int& level) {
    // -1 is the value of a locked bonus, so it has to pass.
    Expect(level >= BonusDictionary::defaultLockedBonusValue, "a level of -1 or more");
}

void CheckIndex(const int& index) {
    Expect(index >= 0, "an index of 0 or more");
}

// Collects the fields of one record, in the order in which `Describe` adds them. The functions of
// a field take untyped pointers, so whoever calls them must pass a `Record`.
template <class Record>
class Table {
public:
    /// `check` sees the value once it is read, and throws when the game could not use it.
    template <class T, class Base>
    void Field(std::string key, T Base::*member, void (*check)(const T&) = nullptr) {
        // The codec follows from the type of the member, so changing that type can change the
        // format of the save.
        Add<Codec<T>>(std::move(key), member, check);
    }

    // Passes the name through `PropertyKey`, whereas `Field` uses its key as given. Replacing one
    // with the other can change the key in the file.
    template <class T, class Base>
    void Property(std::string_view name, T Base::*member, void (*check)(const T&) = nullptr) {
        Field(MorvaleTools::SaveSystem::PropertyKey(name), member, check);
    }

    // For stats whose value is a level: the same "value" key as in `StatValue`, with the lower
    // bound checked.
    void Level() { Field("value", StatAccess::ValueMember(static_cast<Record*>(nullptr)), CheckLevel); }

    void StatValue() {
        const auto member = StatAccess::ValueMember(static_cast<Record*>(nullptr));
        // Matches this exact type; a class derived from it would take the other branch.
        if constexpr (std::same_as<Record, EditableStat<std::string>>)
            Add<TextStatCodec>("value", member);
        else
            Field("value", member);
    }

    std::vector<Schema::Field> fields;

private:
    // `Base` is separate from `Record` because a pointer to an inherited member has the type of
    // the class that declares it, as with `SaveData::_WARNING`.
    template <class Form, class T, class Base>
    void Add(std::string key, T Base::*member, void (*check)(const T&) = nullptr) {
        Schema::Field& field = fields.emplace_back();
        field.key = std::move(key);
        // Captures the member pointer by value, since the function outlives both this call and the
        // table.
        field.write = [member](const void* record) { return Form::Write(static_cast<const Record*>(record)->*member); };
        field.read = [member, check](const Json& json, void* record) {
            // Reads into the record itself and checks afterwards. When the check throws, the
            // record already holds the refused value, so it must not be used as if the read had
            // succeeded.
            T& value = static_cast<Record*>(record)->*member;
            Form::Read(json, value);
            if (check)
                check(value);
        };
        // Decided at compile time: a codec without `Members` leaves the field's `members` as it
        // was.
        if constexpr (requires { Form::Members(); })
            field.members = &Form::Members();
    }
};

void CheckDifficulty(const EditableStat<int>& difficulty) {
    // `std::cmp_less` compares the signed value with the unsigned size without converting it. The
    // bound comes from the same list that sizes `SaveData::runStats`.
    Expect(difficulty >= 0 && std::cmp_less(difficulty.Value(), allDifficultyLevels.size()),
           "a difficulty from 0 to 3");
}

void CheckBonusSlots(const SaveBonusSlots& slots) {
    // Absent slots are accepted. A list that is present needs at least one slot for each bonus
    // type, and a longer one passes too.
    Expect(!slots.Value() || slots.Value()->size() >= enumCount<Framework::BonusType>, "a slot for each bonus type");
}

/// A stat that is not listed below holds its value and nothing else.
template <class Stat>
void Describe(Table<Stat>& table) {
    // Overload resolution comes here only when no `Describe` fits the table better. A record that
    // is not a `SaveableStat` and has no overload of its own fails to compile here, so it cannot
    // be saved with fields missing by accident.
    table.StatValue();
}

void Describe(Table<UpgradableStat>& table) {
    table.Level();
}

void Describe(Table<PilotStat>& table) {
    // The level is checked on reading, while the type has no check of its own in this table.
    table.Level();
    table.Field("type", &PilotStat::type);
}

void Describe(Table<ShipStatTier>& table) {
    table.Level();
    table.Field("type", &ShipStatTier::type);
}

void Describe(Table<AllShipStats>& table) {
    table.Field("acceleration", &AllShipStats::acceleration);
    table.Field("brake", &AllShipStats::brake);
    table.Field("maneuverability", &AllShipStats::maneuverability);
}

void Describe(Table<UnlockedShip>& table) {
    // The stat's own value comes first, under "value", and the extra member follows beside it.
    // `FTUE` is laid out in the same way.
    table.StatValue();
    table.Field("defaultUnlockShip", &UnlockedShip::defaultUnlockShip);
}

void Describe(Table<FTUE>& table) {
    table.StatValue();
    table.Property("WelcomePanelShown", &FTUE::WelcomePanelShown);
    table.Property("NotificationPanelShown", &FTUE::NotificationPanelShown);
    table.Field("tutorialOver", &FTUE::tutorialOver);
    table.Field("tutorialStage", &FTUE::tutorialStage);
}

void Describe(Table<ObjectiveSummary>& table) {
    // A negative index is refused here. Its upper end depends on the objectives in the game, so
    // the code that uses it has to check that.
    table.Field("objectiveIndex", &ObjectiveSummary::objectiveIndex, CheckIndex);
    table.Field("objectiveGoal", &ObjectiveSummary::objectiveGoal);
    table.Field("completed", &ObjectiveSummary::completed);
}

void Describe(Table<TimeStampedItem>& table) {
    table.Field("name", &TimeStampedItem::name);
    table.Field("timeStamp", &TimeStampedItem::timeStamp);
}

void Describe(Table<SaveBonusSlot>& table) {
    table.Field("isUnlocked", &SaveBonusSlot::isUnlocked);
    table.Field("bonusType", &SaveBonusSlot::bonusType);
    table.Field("savedTimeStamp", &SaveBonusSlot::savedTimeStamp);
}

// The settings, currencies and progress of the player. A member of `GlobalStats` that gets no line
// here is not written, and a load does not restore it.
void Describe(Table<GlobalStats>& table) {
    table.Property("PlayerName", &GlobalStats::PlayerName);
    table.Property("CanChangeNickName", &GlobalStats::CanChangeNickName);
    table.Property("IsBanned", &GlobalStats::IsBanned);
    table.Property("SocialID", &GlobalStats::SocialID);
    table.Property("FTUE", &GlobalStats::FTUE);
    table.Property("playerLevel", &GlobalStats::playerLevel);
    table.Property("CurrentChallenges", &GlobalStats::CurrentChallenges);
    table.Property("EnergyMax", &GlobalStats::EnergyMax);
    table.Property("Energy", &GlobalStats::Energy);
    table.Property("EnergyTimeStamp", &GlobalStats::EnergyTimeStamp);
    table.Property("SoftCurrency", &GlobalStats::SoftCurrency);
    table.Property("HardCurrency", &GlobalStats::HardCurrency);
    table.Property("AdCurrency", &GlobalStats::AdCurrency);
    // Here and for `Emergency` the key is given literally, unlike for the other members of this
    // record.
    table.Field("LastDidRefillAdCurrency", &GlobalStats::LastDidRefillAdCurrency);
    table.Property("Acceleration", &GlobalStats::Acceleration);
    table.Property("Brake", &GlobalStats::Brake);
    table.Property("Maneuverability", &GlobalStats::Maneuverability);
    table.Property("BonusLevels", &GlobalStats::BonusLevels);
    table.Property("BonusHighlight", &GlobalStats::BonusHighlight);
    table.Property("UnlockedThings", &GlobalStats::UnlockedThings);
    table.Property("energyTestGroup", &GlobalStats::energyTestGroup);
    table.Property("OptionControl", &GlobalStats::OptionControl);
    table.Property("SelectedShipName", &GlobalStats::SelectedShipName);
    table.Property("UnlockedShip", &GlobalStats::UnlockedShip);
    table.Property("timeLimitedItems", &GlobalStats::timeLimitedItems);
    table.Property("godMode", &GlobalStats::godMode);
    table.Property("MasterVolume", &GlobalStats::MasterVolume);
    table.Property("MusicVolume", &GlobalStats::MusicVolume);
    table.Property("SFXVolume", &GlobalStats::SFXVolume);
    table.Property("Language", &GlobalStats::Language);
    table.Property("ftueStep", &GlobalStats::ftueStep);
    table.Property("NotificationActive", &GlobalStats::NotificationActive);
    table.Property("Notifications", &GlobalStats::Notifications);
    // The check receives the whole stat and not its bare number, because `T` is the type of the
    // member.
    table.Property("Difficulty", &GlobalStats::Difficulty, CheckDifficulty);
    table.Property("SaveBonusSlots", &GlobalStats::SaveBonusSlots, CheckBonusSlots);
    table.Property("QualityLevel", &GlobalStats::QualityLevel);
    table.Property("Vibration", &GlobalStats::Vibration);
    table.Property("ObjectivesLocked", &GlobalStats::ObjectivesLocked);
    table.Property("NormalizedSensibility", &GlobalStats::NormalizedSensibility);
    table.Field("Emergency", &GlobalStats::Emergency);
}

void Describe(Table<Inventory>& table) {
    table.Field("purchasesConsumable", &Inventory::purchasesConsumable);
    table.Field("purchasesNonConsumable", &Inventory::purchasesNonConsumable);
    // Unfinished transactions are saved as well, so they are still known after a restart.
    table.Field("pendingTransactions", &Inventory::pendingTransactions);
}

// `elapsedTime` is left out on purpose: it holds only the time not yet added to `secondsInGame`.
void Describe(Table<UtilsStats>& table) {
    table.Property("LastSaveDate", &UtilsStats::LastSaveDate);
    table.Property("FirstLaunchDate", &UtilsStats::FirstLaunchDate);
    table.Property("LocalTimeStamp", &UtilsStats::LocalTimeStamp);
    table.Property("secondsInGame", &UtilsStats::secondsInGame);
    table.Property("triedToConnectOnce", &UtilsStats::triedToConnectOnce);
    table.Field("hasBeatenHighScore", &UtilsStats::hasBeatenHighScore);
    table.Field("funnelSentEvents", &UtilsStats::funnelSentEvents);
}

// More specialised than the general template, so it is chosen for every `RunStat<T>`. Both values
// are saved, and neither is checked.
template <class T>
void Describe(Table<RunStat<T>>& table) {
    table.Property("single", &RunStat<T>::single);
    table.Property("multi", &RunStat<T>::multi);
}

void Describe(Table<RunStats>& table) {
    // The keys come from the list of counters, so a counter added there is saved without a change
    // here, and renaming one there changes the file format.
    for (const RunStats::Counter& counter : RunStats::Counters()) {
        // A counter without a float member is taken to have an int member.
        if (counter.floatMember)
            table.Property(counter.name, counter.floatMember);
        else
            table.Property(counter.name, counter.intMember);
    }
}

// The keys are literal and partly differ from the wording elsewhere, as in "multiplikatorsUsed";
// `TemporaryStats` says `compoundShieldUsed` where this record says "shieldsUsed".
void Describe(Table<RunData>& table) {
    table.Field("score", &RunData::score);
    table.Field("timespent", &RunData::timespent);
    table.Field("distanceCovered", &RunData::distanceCovered);
    table.Field("averageSpeed", &RunData::averageSpeed);
    table.Field("timesBraked", &RunData::timesBraked);
    table.Field("stagesReached", &RunData::stagesReached);
    table.Field("enemiesGrazed", &RunData::enemiesGrazed);
    table.Field("coinsCollected", &RunData::coinsCollected);
    table.Field("bonusUsed", &RunData::bonusUsed);
    table.Field("multiplikatorsUsed", &RunData::multiplikatorsUsed);
    table.Field("magnetsUsed", &RunData::magnetsUsed);
    table.Field("shieldsUsed", &RunData::shieldsUsed);
    table.Field("slowmosUsed", &RunData::slowmosUsed);
    table.Field("shockwavesUsed", &RunData::shockwavesUsed);
    table.Field("usedRevive", &RunData::usedRevive);
}

void Describe(Table<RecordStats>& table) {
    table.Property("runsPlayed", &RecordStats::runsPlayed);
    table.Property("softCollected", &RecordStats::softCollected);
    table.Property("highestScore", &RecordStats::highestScore);
    table.Property("highestRank", &RecordStats::highestRank);
    table.Property("distance", &RecordStats::distance);
    table.Property("longestRun", &RecordStats::longestRun);
    table.Property("runData", &RecordStats::runData);
    // Has to be saved: without it, `AfterLoad` would reset the highest rank on every load.
    table.Property("rankIsFixed", &RecordStats::rankIsFixed);
    table.Property("recordPlayTimeShipPerDifficulty", &RecordStats::recordPlayTimeShipPerDifficulty);
}

// The root of the save. The first three members are inherited from `SerializableData`, and the
// others are the records that `SaveData` declares.
void Describe(Table<SaveData>& table) {
    table.Field("_WARNING", &SaveData::_WARNING);
    table.Property("Sha256", &SaveData::Sha256);
    table.Field("deviceUniqueIdentifier", &SaveData::deviceUniqueIdentifier);
    table.Field("globalStats", &SaveData::globalStats);
    table.Field("inventory", &SaveData::inventory);
    table.Field("runStats", &SaveData::runStats);
    table.Field("utilsStats", &SaveData::utilsStats);
    table.Field("recordStats", &SaveData::recordStats);
}

} // namespace

// Gives each record type one schema, built on the first request and kept until the program ends,
// so callers may hold on to the reference.
template <class Record>
const Schema& SchemaOf() {
    static const Schema schema = [] {
        Table<Record> table;
        Describe(table);
        // The table can go once its fields are moved out, since their functions hold no reference
        // to it.
        return Schema(std::move(table.fields));
    }();
    return schema;
}

const Schema& SaveData::Fields() const {
    return SchemaOf<SaveData>();
}

} // namespace Morvale::Halcyn::Data
