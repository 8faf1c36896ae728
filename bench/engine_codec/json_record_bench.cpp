// Throughput of writing and reading a typical save record: a few dozen scalar fields and a list of
// 100 small objects, as JSON text, and as the gzip + Base64 payload a save request carries.
#include <benchmark/benchmark.h>

#include "engine/codec/base64.h"
#include "engine/codec/bytes.h"
#include "engine/codec/gzip.h"
#include "engine/codec/json.h"
#include "engine/codec/json_record.h"

namespace {

using engine::codec::AsBytes;

// The values run from 0 to 2 without a gap, which lets MakeRecord cast i % 3 straight to a state.
enum class EState : int { LOCKED = 0, OPEN = 1, CLEARED = 2 };

// Mixes the kinds of field a record holds: text, 32-bit and 64-bit integers, an enum, a flag and a
// float. The macro repeats the field names for the JSON mapping, so a field added here has to be
// added to its list too.
struct EntryData {
    std::string Guid;
    std::string Key;
    std::int64_t Amount = 0;
    int Level = 0;
    EState State = EState::LOCKED;
    bool IsNew = false;
    float Progress = 0.0f;
    ENGINE_JSON_FIELDS(Guid, Key, Amount, Level, State, IsNew, Progress)
};

// MakeRecord fills only some of these fields; the others, such as Stage, Energy and TutorialDone,
// keep the defaults given here. Changing a default therefore changes the measured record as well.
struct TypicalSaveData {
    int Level = 1;
    std::int64_t LevelExp = 0;
    int Grade = 0;
    int activeIndex = 0;
    std::int64_t ResetDailyMissionTicks = 0;
    std::int64_t BlockPeriodTicks = 0;
    std::int64_t NextClearTicks = 0;
    std::int64_t LastChargeTimeTicks = 0;
    int Stage = 0;
    int Chapter = 0;
    int BestWave = 0;
    int Gold = 0;
    int Gem = 0;
    int Energy = 0;
    int EnergyMax = 0;
    float MusicVolume = 1.0f;
    float EffectVolume = 1.0f;
    float PlayTime = 0.0f;
    float DamageScale = 1.0f;
    double TotalDamage = 0.0;
    bool MusicMute = false;
    bool EffectMute = false;
    bool SkipGachaEffect = false;
    bool TutorialDone = false;
    std::string Nickname;
    std::string Market;
    std::string Version;
    std::string LastScreen;
    std::vector<int> SlotOrder;
    std::vector<EntryData> list;
    ENGINE_JSON_FIELDS(Level, LevelExp, Grade, activeIndex, ResetDailyMissionTicks, BlockPeriodTicks, NextClearTicks,
                       LastChargeTimeTicks, Stage, Chapter, BestWave, Gold, Gem, Energy, EnergyMax, MusicVolume,
                       EffectVolume, PlayTime, DamageScale, TotalDamage, MusicMute, EffectMute, SkipGachaEffect,
                       TutorialDone, Nickname, Market, Version, LastScreen, SlotOrder, list)
};

// Builds the same record on each call, with no random or time-based values, so the benchmarks
// below all work on equal data and their figures can be compared.
TypicalSaveData MakeRecord()
{
    TypicalSaveData r;
    r.Level = 37;
    // Too large for 32 bits, so the 64-bit path is used. The tick values below also exceed 2^53
    // (9,007,199,254,740,992), beyond which a double can't hold every integer, so they must be
    // carried as integers to keep their digits.
    r.LevelExp = 123456789012;
    r.Grade = 14;
    r.ResetDailyMissionTicks = 639012345678901234;
    r.BlockPeriodTicks = 638999999999999999;
    r.Gold = 1234567;
    r.Gem = 890;
    r.MusicVolume = 0.8f;
    r.EffectVolume = 0.65f;
    r.PlayTime = 12345.678f;
    r.TotalDamage = 9.87654321e12;
    r.Nickname = "Player 0042";
    r.Market = "google";
    r.Version = "1.4.2";
    r.LastScreen = "Lobby";
    r.SlotOrder = {4, 1, 0, 3, 2, 5, 6, 7, 8};
    // For i = 16 the entry gets a Guid ending in 3316, the Key "ITEM_1016", Amount 16007, Level 1
    // (16 % 15), State OPEN (16 % 3 = 1), IsNew true and Progress of about 2.29.
    for (int i = 0; i < 100; ++i) {
        EntryData e;
        // The suffix runs from 3300 to 3399, four digits throughout, so each Guid has the usual 36
        // characters. More than 100 entries would still fit, up to i = 6699.
        e.Guid = "3f2504e0-4f89-41d3-9a0c-0305e82c" + std::to_string(3300 + i);
        e.Key = "ITEM_" + std::to_string(1000 + i);
        e.Amount = 1000LL * i + 7;
        e.Level = i % 15;
        e.State = static_cast<EState>(i % 3);
        e.IsNew = i % 2 == 0;
        e.Progress = static_cast<float>(i) / 7.0f;
        r.list.push_back(e);
    }
    return r;
}

void BM_WriteRecordJson(benchmark::State& state)
{
    // Built before the loop, so that only the writing is timed.
    const TypicalSaveData record = MakeRecord();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = engine::codec::WriteJson(record);
        // Summed over the iterations because the library expects the total number of bytes, not
        // the size of one text.
        bytes += text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteRecordJson);

void BM_ReadRecordJson(benchmark::State& state)
{
    // The input comes from the writer itself, so reading is measured on exactly the text that
    // BM_WriteRecordJson produces.
    const std::string text = engine::codec::WriteJson(MakeRecord());
    for (auto _ : state) {
        // The result lives for one iteration, so building its strings and its list, and freeing
        // them again, is part of the time.
        auto record = engine::codec::ReadJson<TypicalSaveData>(text);
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(text.size() * state.iterations()));
    state.SetItemsProcessed(state.iterations());
    state.counters["json_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadRecordJson);

// The save-request form: JSON, gzip, Base64.
void BM_WriteRecordPayload(benchmark::State& state)
{
    const TypicalSaveData record = MakeRecord();
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string text = engine::codec::WriteJson(record);
        std::string payload = engine::codec::Base64Encode(engine::codec::GzipCompress(AsBytes(text)));
        // Overwritten rather than summed: the counter shows the length of one payload. Base64
        // turns 3 bytes into 4 characters, so 3,000 compressed bytes would count as 4,000 here.
        size = payload.size();
        benchmark::DoNotOptimize(payload);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["payload_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_WriteRecordPayload);

void BM_ReadRecordPayload(benchmark::State& state)
{
    const std::string text = engine::codec::WriteJson(MakeRecord());
    const std::string payload = engine::codec::Base64Encode(engine::codec::GzipCompress(AsBytes(text)));
    for (auto _ : state) {
        // The layers come off in the reverse of the order they were put on: Base64 first, then
        // gzip, then the JSON text. The payload is made once above, so no encoding is timed.
        const auto packed = engine::codec::Base64Decode(payload);
        const auto json = engine::codec::GzipDecompress(*packed, 1 << 20);
        auto record = engine::codec::ReadJson<TypicalSaveData>(engine::codec::ToText(*json));
        benchmark::DoNotOptimize(record);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadRecordPayload);

} // namespace

namespace {

// The two halves of each direction, to tell the mapping's cost from the JSON library's.
void BM_RecordToJsonValue(benchmark::State& state)
{
    const TypicalSaveData record = MakeRecord();
    for (auto _ : state) {
        // Stops at the JSON value without making text. BM_DumpJsonValue times the remaining step
        // of writing.
        auto json = engine::codec::ToJson(record);
        benchmark::DoNotOptimize(json);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecordToJsonValue);

void BM_DumpJsonValue(benchmark::State& state)
{
    // The value is prepared outside the loop, so the record's mapping doesn't count towards the
    // dump.
    const auto json = engine::codec::ToJson(MakeRecord());
    for (auto _ : state) {
        auto text = engine::codec::DumpJson(json);
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DumpJsonValue);

void BM_ParseJsonText(benchmark::State& state)
{
    const std::string text = engine::codec::WriteJson(MakeRecord());
    for (auto _ : state) {
        // Gives only the generic JSON value; filling a record from it is timed by
        // BM_JsonValueToRecord.
        auto json = engine::codec::ParseJson(text);
        benchmark::DoNotOptimize(json);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseJsonText);

void BM_JsonValueToRecord(benchmark::State& state)
{
    // One value serves all iterations, so its parsing is left out and each pass maps the same
    // input.
    const auto json = engine::codec::ToJson(MakeRecord());
    for (auto _ : state) {
        auto record = engine::codec::FromJson<TypicalSaveData>(json);
        benchmark::DoNotOptimize(record);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JsonValueToRecord);

} // namespace
