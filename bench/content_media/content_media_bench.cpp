// What the game's pictures and sounds cost: reading every sheet and clip of the built content,
// the headless start-up to the lobby (which the shipped pictures must not slow), and a first
// stage frame drawn off screen, which loads the battle's sheets the painter needs.
//
//   build/release/bench/content_media/content_media_bench
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/korvane/game_session.h"
#include "engine/present/image_file.h"
#include "tools/artgen/codecs.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = KORVANE_BENCH_CONTENT_DIR;

// Looks at the folder itself, not its subfolders. With the error_code overload a folder that can't
// be opened gives an empty list instead of an exception, and the benchmark's file counter then
// reads 0.
std::vector<fs::path> FilesOf(const fs::path& folder, bool (*wanted)(const fs::path&))
{
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && wanted(entry.path()))
            files.push_back(entry.path());
    return files;
}

void BM_ReadContentPictures(benchmark::State& state)
{
    const std::vector<fs::path> sheets =
        FilesOf(kContent / "Atlas", [](const fs::path& p) { return p.extension() == ".png"; });
    std::int64_t pixels = 0;
    for (auto _ : state) {
        for (const fs::path& sheet : sheets) {
            std::string error;
            const std::optional<engine::RgbaImage> image = engine::LoadImageFile(sheet, error);
            if (!image) {
                // One unreadable sheet ends the benchmark with an error, because skipping it would
                // make the figure look faster than reading the full set.
                state.SkipWithError(("cannot read " + sheet.string() + ": " + error).c_str());
                return;
            }
            // Widened before the multiplication because the total runs over all iterations: a 4096
            // x 4096 sheet has 16,777,216 pixels, and 128 of those already pass the range of a
            // signed 32-bit integer.
            pixels += static_cast<std::int64_t>(image->width) * image->height;
            benchmark::DoNotOptimize(image->pixels.data());
        }
    }
    // The counter is the number of files in one pass, while the pixel total covers every pass, as
    // the library needs to work out a rate.
    state.counters["sheets"] = static_cast<double>(sheets.size());
    state.SetItemsProcessed(pixels);
}
BENCHMARK(BM_ReadContentPictures)->Unit(benchmark::kMillisecond);

void BM_ReadContentSounds(benchmark::State& state)
{
    const std::vector<fs::path> clips = FilesOf(
        kContent / "Sound", [](const fs::path& p) { return p.extension() == ".wav" || p.extension() == ".mp3"; });
    std::int64_t bytes = 0;
    for (auto _ : state) {
        for (const fs::path& clip : clips) {
            std::ifstream in(clip, std::ios::binary);
            // The extra parentheses around the first iterator make this a variable; without them
            // the line would be parsed as a function declaration. The file is read inside the
            // timed loop, so its cost is part of the result.
            const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)),
                                                 std::istreambuf_iterator<char>());
            std::string error;
            const std::optional<korvane::artgen::Sound> sound = korvane::artgen::DecodeWav(data, error);
            if (!sound) {
                state.SkipWithError(("cannot read " + clip.string() + ": " + error).c_str());
                return;
            }
            // Counts the bytes of the file as stored, not the decoded samples, so the rate is in
            // input bytes.
            bytes += static_cast<std::int64_t>(data.size());
            benchmark::DoNotOptimize(sound->samples.data());
        }
    }
    state.counters["clips"] = static_cast<double>(clips.size());
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_ReadContentSounds)->Unit(benchmark::kMillisecond);

// One headless run from a fresh store, played to its end (the lobby, or the options' time).
void Play(korvane::app::Options options, const fs::path& folder)
{
    // Clears what the previous iteration left, so each run begins from the same state. The options
    // come by value, so the changes below don't reach the caller's copy.
    fs::remove_all(folder);
    options.headless = true;
    options.fresh = true;
    options.dataDir = folder;
    // A fixed clock keeps anything that depends on the date the same from run to run.
    options.clock = korvane::app::ParseUtcTime("2026-01-01T00:00:00Z");
    korvane::app::SessionSetup setup;
    setup.allowWindow = false;
    // Dropping the lines keeps the cost of printing out of the measurement.
    setup.sink = [](double, const std::string&) {};
    korvane::app::GameSession session(options, setup);
    while (!session.Finished())
        session.StepFrame();
    benchmark::DoNotOptimize(session.Finish());
}

void BM_StartUpToLobby(benchmark::State& state)
{
    const fs::path folder = fs::temp_directory_path() / "korvane_bench_startup";
    for (auto _ : state)
        Play({}, folder);
    fs::remove_all(folder);
}
BENCHMARK(BM_StartUpToLobby)->Unit(benchmark::kMillisecond);

void BM_FirstStageFrameDrawn(benchmark::State& state)
{
    const fs::path folder = fs::temp_directory_path() / "korvane_bench_stage";
    korvane::app::Options options;
    options.stage = "stage_00";
    options.seed = 1;
    // The times must stay in this order: the press at 3.0, the picture at 4.0 and the end at 4.1.
    // An end before 4.0 would stop the run before the frame this benchmark is about.
    options.inputs.push_back({3.0, "btnVantle"});
    options.screenshots.push_back({4.0, folder.string() + ".png"});
    options.seconds = 4.1;
    for (auto _ : state)
        Play(options, folder);
    // The picture's path is the folder's path with ".png" added, so it lies beside the folder and
    // needs a removal of its own.
    fs::remove_all(folder);
    fs::remove(folder.string() + ".png");
}
BENCHMARK(BM_FirstStageFrameDrawn)->Unit(benchmark::kMillisecond);

} // namespace
