// The expected texts and digests here, and played_profile.json, were made by a separate program. Saves that exist
// depend on them: when one of these tests fails, mend the code and not the expectation.

#include "data/crypto/encoding.h"
#include "data/crypto/encryption.h"
#include "data/crypto/primitives.h"
#include "data/profile_test.h"
#include "engine/assets/assets.h"
#include "engine/math/random.h"

#include <nlohmann/json.hpp>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <fstream>
#include <set>

namespace Morvale::Halcyn::Testing {
namespace {

using namespace MorvaleTools::Encryption;
using namespace MorvaleTools::SaveSystem;
using Json = nlohmann::ordered_json;

class SaveFormatTest : public ProfileTest {
protected:
    SaveFormatTest() {
        // The serializer writes this identifier into the profile, so it has to be the one that the
        // played profile names, or the text would not come back to the byte.
        SaveManager::Serializer().DeviceUniqueIdentifier = "test-device";
        std::getline(std::ifstream(Assets::Locate("settings.json").parent_path() / "../tests/data/played_profile.json"),
                     played);
    }

    /// The played profile with one value replaced. In the pointer, `<Name>` stands for a property's whole key.
    Json PlayedWith(std::string pointer, std::string_view value) const {
        // `<Difficulty>/value` becomes `<Difficulty>k__BackingField/value`. The search goes on
        // behind the bracket just handled, so each is expanded once. An empty pointer replaces the
        // whole document, and a key that is not there yet is added.
        for (auto at = pointer.find('>'); at != std::string::npos; at = pointer.find('>', at + 1))
            pointer.insert(at + 1, "k__BackingField");
        Json json = Json::parse(played);
        json[Json::json_pointer(pointer)] = Json::parse(value);
        return json;
    }

    LoadResult<SaveData> Load(const std::string& json) const {
        return SaveManager::Load<SaveData>(cipher.EncryptSave(json), true);
    }

    const Encryption& cipher = Encryption::Instance();
    std::string played;
};

TEST_F(SaveFormatTest, APlayedProfileReadsAndIsWrittenBackToTheByte) {
    auto loaded = Load(played);
    ASSERT_TRUE(loaded.Usable());
    EXPECT_FALSE(log.Contains("NOT VALID"));

    SaveData& profile = loaded.root;
    EXPECT_EQ(profile.globalStats.BonusLevels[BonusType::Shield].Value(), 3);
    EXPECT_EQ(profile.globalStats.UnlockedShip.GetShipStat("Brakka", ShipStatTier::ShipStatType::Brake)->Value(), 4);
    EXPECT_EQ(profile.globalStats.CurrentChallenges(DifficultyLevel::Normal, 2).objectiveGoal, 900);
    EXPECT_EQ(profile.runStats[1].totalDistance.multi, 1234.56f);
    EXPECT_EQ(profile.utilsStats.LastSaveDate->time_since_epoch().count(), 1'768'478'400'250);

    ASSERT_TRUE(SaveManager::DoSave(profile));
    EXPECT_EQ(SaveManager::Serializer().Serialize(profile), played);
    // The digest covers the file as written, cipher included, so encrypting the same profile has
    // to give the same bytes each time.
    EXPECT_EQ(ToHex(Sha256(*Services().files->Read("mySave.txt"))),
              "86cab2a540a10c0fe46010be227a162e31225667183b4ecedfeeed94761d0cca");
}

TEST_F(SaveFormatTest, FieldsOfOtherVersionsAreReconciledIntoTheDigest) {
    // The profile gains a key that the code does not know and loses one that it does, and the
    // digest below goes with that text. `ordered_json` keeps the keys as written, `z` before `B`
    // and `y` before `x`, so their order reaches the loader too.
    Json json = PlayedWith("/globalStats/<Retired>", R"({"z": 1.5, "B": [{"y": 0, "x": 0}]})");
    json["globalStats"].erase("<Vibration>k__BackingField");
    json["<Sha256>k__BackingField"] = "69baf1726adaf6607903345284ac706e5f2024aa964c8c688d78b8464cbd2553";
    const auto loaded = Load(json.dump());
    ASSERT_TRUE(loaded.Usable());
    EXPECT_FALSE(loaded.root.globalStats.Vibration);
    EXPECT_FALSE(log.Contains("NOT VALID"));
}

TEST_F(SaveFormatTest, AnEditedFileOrOneWithoutADeviceOnlyWarns) {
    const auto edited = Load(PlayedWith("/globalStats/<HardCurrency>/value", "99").dump());
    EXPECT_EQ(edited.root.globalStats.HardCurrency.Value(), 99);
    EXPECT_TRUE(Load(PlayedWith("/deviceUniqueIdentifier", R"("")").dump()).Usable());

    // 02:00:01.2345678 at +02:00 is 1.2345678 seconds after the epoch. The rest below a
    // millisecond is cut off, which gives 1234 and not a rounded 1235.
    const auto zoned = Load(PlayedWith("/utilsStats/<LastSaveDate>", R"("1970-01-01T02:00:01.2345678+02:00")").dump());
    EXPECT_EQ(zoned.root.utilsStats.LastSaveDate->time_since_epoch().count(), 1234);
    EXPECT_EQ(log.Take("NOT VALID! - V2\r\n\r\nsavedSHA256: "), 3);
}

TEST_F(SaveFormatTest, ADateKeepsItsKindUntilItIsChanged) {
    for (const char* pointer : {"/utilsStats/<FirstLaunchDate>", "/globalStats/LastDidRefillAdCurrency"}) {
        for (const char* date :
             {R"("2020-05-06T07:08:09Z")", R"("2020-05-06T07:08:09.1234567+02:00")", R"("2020-05-06T07:08:09")"}) {
            SaveData profile = Load(PlayedWith(pointer, date).dump()).root;
            // An untouched date comes back in its own spelling: with `Z`, an offset or neither,
            // and with all seven decimals, though the value itself counts milliseconds.
            EXPECT_NE(SaveManager::Serializer().Serialize(profile).find(date), std::string::npos) << pointer << date;
            *profile.utilsStats.FirstLaunchDate += std::chrono::days(1);
            profile.globalStats.LastDidRefillAdCurrency += std::chrono::days(1);
            EXPECT_NE(SaveManager::Serializer().Serialize(profile).find("2020-05-07T"), std::string::npos);
        }
    }
}

TEST_F(SaveFormatTest, AnOlderProfileIsRepairedOnce) {
    Json json = PlayedWith("/inventory/purchasesNonConsumable", R"(["starterpack"])");
    // Without this mark the ranks count as not yet repaired, and the load sets them to -1. The
    // second load finds the mark in the saved text and leaves the 4 alone.
    json["recordStats"].erase("<rankIsFixed>k__BackingField");
    json["globalStats"]["<BonusLevels>k__BackingField"]["value"].erase("Shockwave");
    json["globalStats"]["<SelectedShipName>k__BackingField"]["value"] = "Unowned";
    ASSERT_TRUE(AllStats::Load(cipher.EncryptSave(json.dump())));

    GlobalStats& global = AllStats::Global();
    EXPECT_TRUE(global.UnlockedShip.ContainShipName("Tiravo"));
    EXPECT_EQ(global.SelectedShipName.Value(), "Corvel");
    EXPECT_EQ(global.BonusLevels[BonusType::Shockwave].Value(), -1);
    EXPECT_EQ(global.BonusLevels[BonusType::Shield].Value(), 3);
    EXPECT_EQ(AllStats::RecordStats().highestRank[1].Value(), -1);

    AllStats::RecordStats().highestRank[1] = 4;
    ASSERT_TRUE(AllStats::Load(SaveManager::CreateFileContent(AllStats::saveData())));
    EXPECT_EQ(AllStats::RecordStats().highestRank[1].Value(), 4);
}

TEST_F(SaveFormatTest, ContentThatParsesButIsUnusableIsUnreadable) {
    // Each value is valid JSON, so it is the reading into the profile that has to refuse it. Some
    // sit just past a limit: 2147483648 is one more than an `int` holds, 1e39 is beyond a `float`,
    // and -2 is below the -1 that a missing bonus level is given above.
    const std::pair<const char*, const char*> faults[] = {
        {"", "null"},
        {"/globalStats", "null"},
        {"/runStats/2", "null"},
        {"/runStats", "[{}, {}, {}]"},
        {"/recordStats/<highestScore>/value/-", R"({"value": 0})"},
        {"/globalStats/<Difficulty>/value", "4"},
        {"/globalStats/<Difficulty>/value", "-1"},
        {"/globalStats/<QualityLevel>/value", "3"},
        {"/globalStats/<SoftCurrency>/value", R"("500")"},
        {"/globalStats/<SoftCurrency>/value", "2147483648"},
        {"/globalStats/<SoftCurrency>/value", "1.5"},
        {"/globalStats/<MusicVolume>/value", "1e39"},
        {"/globalStats/<SaveBonusSlots>/value", "[]"},
        {"/globalStats/<UnlockedShip>/value/corvel/brake", "null"},
        {"/globalStats/<UnlockedShip>/value/corvel/brake/value", "-2"},
        {"/globalStats/<BonusLevels>/value/Shield/value", "-2"},
        {"/globalStats/<CurrentChallenges>/value/1/value/0/objectiveIndex", "-1"},
        {"/utilsStats/<FirstLaunchDate>", R"("2026-02-30T00:00:00Z")"},
    };
    for (const auto& [pointer, value] : faults)
        EXPECT_EQ(Load(PlayedWith(pointer, value).dump()).outcome, LoadOutcome::Unreadable) << pointer << " " << value;

    // Reading this by plain recursion would go 100,000 calls deep and could exhaust the stack,
    // which no handler catches. It has to end as an ordinary exception, the one added to the count
    // below.
    const std::string endless = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    EXPECT_EQ(Load(endless).outcome, LoadOutcome::Unreadable);
    EXPECT_EQ(log.Take("Exception caught during deserialization"), std::ssize(faults) + 1);
}

TEST_F(SaveFormatTest, ValuesThatJsonCannotHoldDoNotCostTheProfile) {
    AllStats::CurrentRun().totalDistance.single = INFINITY;
    AllStats::Global().MusicVolume = NAN;
    AllStats::Global().SocialID = std::string("\xFF\0\\", 3);
    AllStats::UtilsStats().FirstLaunchDate = Platform::UtcTime::max();
    EXPECT_TRUE(AllStats::Load(SaveManager::CreateFileContent(AllStats::saveData())));
}

TEST_F(SaveFormatTest, WhateverADamagedSaveLoadsAsCanBeSavedAndLoadedAgain) {
    const auto anyIndex = [](const auto& list) { return Random::Range(0, static_cast<int>(std::size(list))); };
    const auto damage = [&](std::string text) {
        const auto at = static_cast<std::size_t>(anyIndex(text));
        // Cuts the text short about three times in ten, keeping at least one character, and
        // otherwise flips a single bit. A cut at the last index leaves the text whole.
        if (Random::Value() < 0.3f)
            return text.substr(0, at + 1);
        text[at] ^= static_cast<char>(1 << Random::Range(0, 8));
        return text;
    };
    const Json strangers =
        Json::parse(R"([null, true, -1, 7, 1e300, -2147483648, "", "x", [], [null], {}, {"value": {}}])");
    const auto restructure = [&] {
        Json json = Json::parse(played);
        Json* node = &json;
        // Takes at least one step, so the root itself is not replaced, and then goes deeper with a
        // chance of 0.85 per level. It stops at a plain value or an empty node, where there is
        // nothing to choose from.
        do
            node = &*std::next(node->begin(), anyIndex(*node));
        while (node->is_structured() && !node->empty() && Random::Value() < 0.85f);
        *node = strangers[static_cast<std::size_t>(anyIndex(strangers))];
        return json.dump();
    };

    int accepted = 0;
    constexpr int rounds = 100;
    for (int round = 0; round < rounds; ++round) {
        // The damage is done at three depths: to the encrypted text, to the JSON under an intact
        // cipher, and to the structure of JSON that still parses.
        for (const std::string& text : {damage(cipher.EncryptSave(played)), cipher.EncryptSave(damage(played)),
                                        cipher.EncryptSave(restructure())}) {
            if (!AllStats::Load(text, false))
                continue;
            ++accepted;
            AllStats::CurrentRun().GiveRewards(AllStats::Global().Difficulty.Value(), 2);
            ASSERT_TRUE(AllStats::Load(SaveManager::CreateFileContent(AllStats::saveData()))) << "round " << round;
        }
    }
    EXPECT_GT(accepted, 0);
    // Of 300 texts, at least one and at most 199 may load. Beyond either end the rounds would be
    // testing refusals alone, or damage that is hardly noticed.
    EXPECT_LT(accepted, 2 * rounds);
    log.Clear();
}

TEST_F(SaveFormatTest, TheCipherRoundTripsAtEveryHashPosition) {
    const KeyMaterial& material = cipher.Material();
    std::set<std::size_t> positions;
    for (int i = 0; i < 3000; ++i) {
        const std::string json = fmt::format(R"({{"a\\é":{}}})", i * 7919);
        const std::string text = cipher.EncryptSave(json);
        ASSERT_EQ(cipher.DecryptSave(text), json);
        // Behind the 86 characters of the sentence, the frame has 16 bytes in front of the
        // encrypted part and 15 after it, which together are the 31 taken off the size.
        const std::string framed = FromBase64(text.substr(86));
        positions.insert(
            Encryption::DecryptAES(framed.substr(16, framed.size() - 31), material.iv, material.key).find('\\'));
    }
    // 128 different positions with 127 as the highest can only be 0 to 127, each met at least
    // once. A text without a backslash would give `npos` and break the second expectation.
    EXPECT_EQ(positions.size(), 128u);
    EXPECT_EQ(*positions.rbegin(), 127u);
}

TEST_F(SaveFormatTest, TheSentenceAndTheFrameAreNotComparedButTheCheckTextIs) {
    const std::string text = cipher.EncryptSave("{}");
    std::string framed = FromBase64(text.substr(86));
    framed.front() ^= 1;
    framed.back() ^= 1;
    // `é` is one character but two bytes, so this sentence has 86 characters in 87 bytes, and the
    // cut behind it has to count characters. The line break at the end must do no harm either.
    EXPECT_EQ(cipher.DecryptSave("é" + std::string(85, '?') + ToBase64(framed) + "\r\n"), "{}");

    KeyMaterial other = cipher.Material();
    other.checkText.back() = '!';
    EXPECT_EQ(Encryption(other).DecryptSave(text), std::nullopt);

    EXPECT_EQ(cipher.DecryptSave("short"), std::nullopt);
    EXPECT_EQ(log.Take("Invalid save file: short"), 1);
    EXPECT_EQ(log.Take("File appears to be corrupted"), 1);
    EXPECT_EQ(cipher.DecryptSave(text.substr(0, 86)), std::nullopt);
    EXPECT_EQ(log.Take("Save appears to be corrupted, decryption failed"), 1);
}

TEST_F(SaveFormatTest, KeyMaterialOfTheWrongFormIsRefused) {
    const std::pair<const char*, std::string> faults[] = {
        {"keyPrefix", "c2hvcnQ"}, {"devID", "short"},
        {"ivPrefix", "AAAA=AAA"}, {"saltkeyHash", std::string(32, '\\')},
        {"checkInfix", ""},       {"digestConstant", ""}};
    for (const auto& [name, text] : faults) {
        auto texts = Settings::Current().saveCipher;
        texts[name] = text;
        EXPECT_THROW(KeyMaterial::Read(texts), std::invalid_argument) << name;
    }
}

/// The server's side of the envelope.
class EnvelopeTest : public EngineTest {
protected:
    static constexpr std::size_t keyBytes = 256;

    std::string Modulus() const {
        // OpenSSL allocates the number when it is given a null pointer, and the caller frees it.
        // `BN_bn2bin` drops leading zeros, but the top bit of a 2048-bit modulus is set, so it
        // fills all 256 bytes.
        BIGNUM* number = nullptr;
        EVP_PKEY_get_bn_param(key.get(), OSSL_PKEY_PARAM_RSA_N, &number);
        std::string bytes(keyBytes, '\0');
        BN_bn2bin(number, reinterpret_cast<unsigned char*>(bytes.data()));
        BN_free(number);
        return ToBase64(bytes);
    }

    std::string Open(const std::string& envelope) const {
        // The seal is as long as the modulus, 256 bytes, so both take 344 characters in Base64,
        // and the AES part begins right behind.
        const std::size_t sealLength = Modulus().size();
        const std::string seal = FromBase64(envelope.substr(0, sealLength));
        std::string secret(keyBytes, '\0');
        std::size_t length = secret.size();
        EVP_PKEY_CTX* context = EVP_PKEY_CTX_new(key.get(), nullptr);
        EVP_PKEY_decrypt_init(context);
        EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_OAEP_PADDING); // SHA-1 unless told otherwise
        EVP_PKEY_decrypt(context, reinterpret_cast<unsigned char*>(secret.data()), &length,
                         reinterpret_cast<const unsigned char*>(seal.data()), seal.size());
        EVP_PKEY_CTX_free(context);
        // The padding takes up room, so fewer than 256 bytes come out. The buffer is cut to them
        // before the first 24 are used as the IV and the rest as the key.
        secret.resize(length);
        return Encryption::DecryptAES(FromBase64(envelope.substr(sealLength)), secret.substr(0, 24), secret.substr(24));
    }

    std::shared_ptr<EVP_PKEY> key{EVP_RSA_gen(keyBytes * 8), EVP_PKEY_free};
};

TEST_F(EnvelopeTest, TheServerOpensItAndABadKeyNeverReplacesAGoodOne) {
    EXPECT_THROW(Encryption::EncryptNetwork(1, "id", "{}"), CryptoError);
    Encryption::DefineRSAKey(Modulus(), "AQAB");
    // These four fail with a good key in place, and the envelopes below still open with that one,
    // so a key may be replaced only after the new one has passed.
    EXPECT_ANY_THROW(Encryption::DefineRSAKey("not Base64!", "AQAB"));
    EXPECT_ANY_THROW(Encryption::DefineRSAKey("AQAB", "AQAB"));
    EXPECT_ANY_THROW(Encryption::DefineRSAKey("", ""));
    EXPECT_ANY_THROW(Encryption::DefineRSAKey(Modulus(), "AQ=="));

    const std::string first = Encryption::EncryptNetwork(-5, "", "{\"é\":1}");
    const std::string second = Encryption::EncryptNetwork(-5, "", "{\"é\":1}");
    // The parts are joined by `|#|%|#|`; the empty id leaves two of these side by side.
    EXPECT_EQ(Open(first), "-5|#|%|#||#|%|#|{\"é\":1}");
    // OAEP is random, so the seals would differ even around one and the same secret. Comparing the
    // parts behind them shows that the secret itself is new for each call.
    EXPECT_NE(first.substr(Modulus().size()), second.substr(Modulus().size()));
}

} // namespace
} // namespace Morvale::Halcyn::Testing
