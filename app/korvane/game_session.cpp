#include "app/korvane/game_session.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/platform/services/platform_services.h"
#include "engine/prefs/preference_store.h"
#include "engine/random/random.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene_manager.h"
#include "game/battle/actors/monster/monster_actor.h"
#include "game/battle/dice/dice_actor.h"
#include "game/battle/dice/dice_controller.h"
#include "game/battle/editor/editor_game_mode.h"
#include "game/battle/stage/stage_player.h"
#include "game/core/scene/global_util.h"
#include "game/core/screen/viewport_controller.h"
#include "game/online/error_handler.h"
#include "game/online/network_manager.h"
#include "game/player/dice/dice_class.h"
#include "game/player/korvane_player.h"
#include "game/services/scenes/scene_controller.h"
#include "game/skills/stats/actor_run_time_data.h"
#include "game/startup/game_scenes.h"
#include "game/tables/loader/table_resources.h"
#include "game/tables/rows/row_monster.h"
#include "game/tables/rows/row_spawn_seq.h"

namespace korvane::app {
namespace {

constexpr double kEpsilon = 1e-9;

void PrintLine(double seconds, const std::string& line)
{
    std::printf("%8.2f  %s\n", seconds, line.c_str());
    std::fflush(stdout);
}

// The content folder: --content-root, else KORVANE_CONTENT_ROOT, else "content" next to the
// executable, else the build's content folder. The asset store and the table loads share it.
void InstallContentRoot(const Options& options)
{
    std::filesystem::path root = options.contentRoot ? *options.contentRoot : engine::AssetStore::FindContentRoot();
    std::error_code error;
    if (!options.contentRoot && !std::filesystem::is_directory(root / "Table", error))
        root = KORVANE_BUILD_CONTENT_DIR;
    engine::AssetStore::Main().SetContentRoot(root);
    Pellam::Table::TableResources::SetByteSource(std::make_shared<Pellam::Table::FolderByteSource>(root));
    Pellam::Table::TableResources::ClearTableKey();
}

void InstallPreferences(const Options& options)
{
    const std::optional<std::filesystem::path> folder = engine::ResolveDataFolder(options.dataDir);
    if (!folder) {
        std::fprintf(stderr, "korvane: no data folder is known (set HOME or use --data-dir); settings are not kept\n");
        engine::Prefs::Reset();
        return;
    }
    // A problem with the store (in use, unreadable, moved aside) is logged by Open.
    engine::PreferenceStore& store = engine::Prefs::Install(engine::PreferenceStore::Open(*folder));
    if (options.fresh)
        store.DeleteAll();
    // The desktop's device id (the backend's user off the phones) is kept in the store.
    GlobalUtil::SetRawDeviceIdSource(GlobalUtil::StoredRawDeviceId(store));
}

// The phone the run stands for and the scripts of its services' stand-ins. A services file that
// does not read is reported and the default scripts are used.
void InstallPlatform(const Options& options)
{
    engine::Application::SetPlatform(options.platform);
    engine::platform::PlatformServices::Reset();
    std::string error;
    if (options.services && !engine::platform::PlatformServices::LoadScript(options.services->string(), &error))
        std::fprintf(stderr, "korvane: --services %s; the default services are used\n", error.c_str());
}

// The game's own letterbox rule, for a screen of the engine's shape inside the window.
engine::Rect GameViewport(int width, int height)
{
    const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    return ViewportController::LetterboxRect(width, height, aspect, aspect);
}

// A run given --clock starts the runner's device clock there; it then moves with the frames.
engine::RunnerOptions RunnerOptionsFor(const Options& options)
{
    engine::RunnerOptions runner;
    if (options.clock)
        runner.clockStart = *options.clock;
    return runner;
}

} // namespace

GameSession::GameSession(Options options, SessionSetup setup) :
      m_options(std::move(options)),
      m_setup(std::move(setup)),
      m_sink(m_setup.sink ? m_setup.sink : engine::TextPresenter::Sink(PrintLine)),
      m_runner(RunnerOptionsFor(m_options)),
      m_input(m_options.inputs, m_runner.FrameDelta(), [this](const std::string& line) { Say(line); })
{
    // The device's own clock, as on the phone (daily resets, refills and charges come with real
    // time), unless --clock asked for the runner's manual one.
    if (!m_options.clock)
        engine::DeviceClock::Set(&m_systemClock);
    InstallContentRoot(m_options);
    InstallPreferences(m_options);
    ResetGameState();
    InstallPlatform(m_options);
    ErrorHandler::Install();
    if (m_options.backend && !NetworkManager::SetBackendOverride(*m_options.backend))
        std::fprintf(stderr, "korvane: --backend %s is not scheme://host:port; local data is used\n",
                     m_options.backend->c_str());
    RegisterGameScenes();
    if (m_options.seed)
        engine::Random::Seed(*m_options.seed);
    SetTutorialEnabled(m_options.tutorial);
    if (m_options.edit) {
        SetEditToEnter(*m_options.edit, m_options.dice.value_or(""));
        ReportEditRun();
        engine::SceneManager::LoadSceneAsync(scene_name::kEditEntry);
    } else if (m_options.stage) {
        SetStageToEnter(*m_options.stage);
        engine::SceneManager::LoadSceneAsync(scene_name::kStageEntry);
    } else {
        engine::SceneManager::LoadSceneAsync(scene_name::kEntry);
    }
    OpenPresenters();

    const bool window = Window() != nullptr;
    m_automatic =
        !window && !m_options.edit && m_options.inputs.empty() && m_options.seconds < 0.0 && m_options.frames < 0.0;
    if (m_options.seconds >= 0.0)
        m_limit = m_options.seconds;
    else if (m_options.frames >= 0.0)
        m_limit = m_options.frames * m_runner.FrameDelta();
    else if (!m_options.inputs.empty()) {
        m_limit = InputPlayer::EndOf(m_options.inputs, m_runner.FrameDelta()) + kAfterLastInput;
        m_limitAfterInputs = true;
    } else if (m_automatic)
        m_limit = kDefaultRunLimit;
    // A run given no end of its own lasts until its last screenshot is taken.
    if (m_options.seconds < 0.0 && m_options.frames < 0.0 && m_limit >= 0.0 && !m_options.screenshots.empty())
        m_limit = std::max(m_limit, m_options.screenshots.back().seconds + m_runner.FrameDelta());
}

GameSession::~GameSession()
{
    if (!m_finished)
        Finish();
}

void GameSession::OpenPresenters()
{
    m_text = std::make_unique<engine::TextPresenter>(m_sink);
    m_textAttachment = engine::PresenterAttachment(*m_text);
    std::string error;
    if (m_setup.allowWindow && !m_options.headless && engine::SdlPresenter::DisplayAvailable()) {
        engine::SdlPresenterOptions window = m_setup.window;
        window.window = true;
        window.contentRoot = engine::AssetStore::Main().ContentRoot();
        window.viewportRule = GameViewport;
        m_picture = engine::SdlPresenter::Open(window, error);
        if (!m_picture)
            std::fprintf(stderr, "korvane: no window (%s); running headless\n", error.c_str());
    }
    if (!m_picture && !m_options.screenshots.empty()) {
        engine::SdlPresenterOptions offscreen;
        offscreen.window = false;
        offscreen.sound = false;
        offscreen.fontPath = m_setup.window.fontPath;
        offscreen.contentRoot = engine::AssetStore::Main().ContentRoot();
        m_picture = engine::SdlPresenter::Open(offscreen, error);
        if (!m_picture) {
            std::fprintf(stderr, "korvane: screenshots cannot be drawn: %s\n", error.c_str());
            m_shotFailed = true;
        }
    }
    if (m_picture)
        m_pictureAttachment = engine::PresenterAttachment(*m_picture);
}

engine::SdlPresenter* GameSession::Window() const
{
    return m_picture && m_picture->HasWindow() ? m_picture.get() : nullptr;
}

double GameSession::Now() const { return static_cast<double>(m_frame) * m_runner.FrameDelta(); }

bool GameSession::RequestScreenshot(const std::filesystem::path& file)
{
    if (!m_picture)
        return false;
    m_picture->RequestScreenshot(file);
    m_pendingShot = file.string();
    return true;
}

// The screenshot due in the frame about to run (one a frame; a second one due then follows in
// the next frame).
void GameSession::ScheduleScreenshots()
{
    const double frameEnd = Now() + m_runner.FrameDelta();
    if (m_nextShot >= m_options.screenshots.size() || m_options.screenshots[m_nextShot].seconds > frameEnd + kEpsilon)
        return;
    if (!RequestScreenshot(m_options.screenshots[m_nextShot].file))
        m_shotFailed = true;
    ++m_nextShot;
}

void GameSession::StepFrame()
{
    // While a scripted gesture holds the pointer, the window's mouse does not move it.
    if (engine::SdlPresenter* window = Window()) {
        window->SetMouseFollowed(!m_input.PointerBusy());
        window->PumpEvents();
    }
    const double now = Now();
    if (m_automatic && !m_autoAccepted && m_autoAcceptAt >= 0.0 && now >= m_autoAcceptAt) {
        m_autoAccepted = true;
        m_input.Push({now, "uiPanelTerms/btnOk", false});
    }
    if (m_automatic && !m_autoTouched && m_autoTouchAt >= 0.0 && now >= m_autoTouchAt) {
        m_autoTouched = true;
        m_input.Push({now, "goTouchScreen", false});
    }
    m_input.BeforeFrame(now);
    // A drag between named objects may take longer than counted at the start.
    if (m_limitAfterInputs && m_input.Done())
        m_limit = std::max(m_limit, m_input.DoneAt() + kAfterLastInput);
    ScheduleScreenshots();

    m_runner.Step(1);
    ++m_frame;
    ReportPlacement();

    if (!m_pendingShot.empty()) {
        if (m_picture->LastScreenshotError().empty())
            Say("screenshot " + m_pendingShot);
        else
            m_shotFailed = true; // logged by the presenter
        m_pendingShot.clear();
    }
    PlayAutomatically();
    ReportUnits();
    if (Window() && m_setup.paceFrames)
        PaceFrame();
}

// The first-time player of a headless run: each touch a second after its screen showed.
void GameSession::PlayAutomatically()
{
    if (!m_automatic)
        return;
    if (m_autoAcceptAt < 0.0 && engine::GameObject::Find("uiPanelTerms"))
        m_autoAcceptAt = Now() + kAutoTouchDelay;
    if (m_autoTouchAt < 0.0 && engine::GameObject::Find("goTouchScreen"))
        m_autoTouchAt = Now() + kAutoTouchDelay;
    m_reachedLobby = m_reachedLobby || ReachedLobby();
}

bool GameSession::ReachedLobby() const
{
    return engine::SceneManager::GetActiveScene().Name() == scene_name::kLobby && SceneController::HasInstance() &&
        !SceneController::instance()->IsChanging();
}

// The display's refresh paces the frames when the renderer waits for it; where it does not (no
// vsync, or a virtual display), the rest of the 1/60 s is slept. A late frame does not make the
// next ones hurry.
void GameSession::PaceFrame()
{
    using Clock = std::chrono::steady_clock;
    const double now = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    if (m_nextFrameDue <= 0.0 || now > m_nextFrameDue + 0.25)
        m_nextFrameDue = now;
    m_nextFrameDue += m_runner.FrameDelta();
    if (m_nextFrameDue > now)
        std::this_thread::sleep_for(std::chrono::duration<double>(m_nextFrameDue - now));
}

void GameSession::ReportPlacement()
{
    KorvanePlayer* player = KorvanePlayer::Player();
    StagePlayer* stage = player ? StagePlayer::Of(*player) : nullptr;
    const std::size_t units = stage ? stage->DiceControllers().size() : 0;
    if (units == m_placedUnits)
        return;
    m_placedUnits = units;
    if (units == 0 || !player->FormationSys())
        return;
    // The formation the units were placed from, row by row from the top, each dice at its cell.
    const Formation& formation = player->FormationSys()->ActiveFormation();
    std::vector<const DiceDeployedData*> entries;
    for (const DiceDeployedData& entry : formation.List())
        if (entry.Dice)
            entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](const DiceDeployedData* a, const DiceDeployedData* b) {
        return a->Coord.v != b->Coord.v ? a->Coord.v < b->Coord.v : a->Coord.h < b->Coord.h;
    });
    std::string line = "placement formation " + std::to_string(formation.Index() + 1) + ":";
    for (const DiceDeployedData* entry : entries)
        line += " " + entry->Dice->Key() + "@" + std::to_string(entry->Coord.h) + "," + std::to_string(entry->Coord.v) +
            " lv" + std::to_string(entry->Dice->Level());
    Say(line);
}

void GameSession::ReportEditRun()
{
    m_editReport.emplace_back(
        EditorGameMode::onWaveStart().Connect([this](SpawnSeq& seq) { Say("wave " + seq.Row.Key); }));
    m_editReport.emplace_back(Actor::onDeath().Add([this](Actor* actor) {
        const auto* monster = dynamic_cast<const MonsterActor*>(actor);
        if (!monster || !monster->RowMonster)
            return;
        ++m_editKills;
        Say("kill " + monster->RowMonster->Key + " (" + std::to_string(m_editKills) + ")");
    }));
    m_editReport.emplace_back(EditorGameMode::onStateChanged().Connect([this](EGameState state) {
        if (state != EGameState::ON_STAGE_CLEAR)
            return;
        m_editCleared = true;
        Say("stage clear after " + std::to_string(m_editKills) + " kills");
    }));
}

void GameSession::ReportUnits()
{
    KorvanePlayer* player = KorvanePlayer::Player();
    StagePlayer* stage = player ? StagePlayer::Of(*player) : nullptr;
    const std::vector<IDiceController*> units = stage ? stage->DiceControllers() : std::vector<IDiceController*>();
    if (units.empty()) {
        m_placementSaid = false;
        return;
    }
    if (m_placementSaid)
        return;
    std::string line = "units";
    for (IDiceController* unit : units) {
        const auto* controller = dynamic_cast<const DiceController*>(unit);
        const DiceActor* body = controller ? controller->OwnActor() : nullptr;
        const DiceClass* dice = body ? body->Dice() : nullptr;
        const ActorRunTimeData* data = unit->UnitData();
        // Said once every unit stands in its body.
        if (!dice || !data)
            return;
        const GridCoordinate cell = unit->OriginCoord();
        line += " " + dice->Key() + "@" + std::to_string(cell.h) + "," + std::to_string(cell.v) + " lv " +
            std::to_string(dice->Level()) + " hp " + std::to_string(static_cast<long long>(std::llround(data->MaxHp)));
    }
    m_placementSaid = true;
    Say(line);
}

bool GameSession::Finished() const
{
    if (m_finished || m_runner.HasQuit())
        return true;
    // An edit run with no end of its own ends at its clear.
    if (m_options.edit && m_editCleared && m_options.seconds < 0.0 && m_options.frames < 0.0)
        return true;
    if (m_limit >= 0.0 && Now() >= m_limit - kEpsilon && (!m_limitAfterInputs || m_input.Done()))
        return true;
    return m_automatic && m_reachedLobby && m_nextShot >= m_options.screenshots.size();
}

int GameSession::Finish()
{
    if (m_finished)
        return 0;
    m_finished = true;
    const bool quitByGame = m_runner.HasQuit();
    // A run that ends on its own quits as the player would, so that what holds a quit (the last
    // saves and the logout leaving) runs its course first.
    if (!quitByGame) {
        engine::Application::Quit();
        while (engine::Application::QuitHoldCount() > 0 && !m_runner.HasQuit() && m_runner.Step(1) == 1)
            ++m_frame;
    }
    if (quitByGame)
        Say("quit");
    // Leaving the game sends it to the background first, which keeps its settings.
    engine::Application::SetPaused(true);
    if (!engine::Prefs::Save())
        std::fprintf(stderr, "korvane: the preference store was not saved: %s\n",
                     engine::Prefs::Store().LastError().c_str());
    m_runner.Shutdown();

    int code = 0;
    if (m_automatic && !m_reachedLobby && !quitByGame) {
        std::fprintf(stderr, "korvane: the lobby was not reached within %.0f seconds\n", m_limit);
        code = 1;
    }
    for (std::size_t i = m_nextShot; i < m_options.screenshots.size(); ++i) {
        std::fprintf(stderr, "korvane: the screenshot at %.2f s was not taken: the run ended at %.2f s\n",
                     m_options.screenshots[i].seconds, Now());
        code = 1;
    }
    if (m_shotFailed)
        code = 1;
    return code;
}

} // namespace korvane::app
