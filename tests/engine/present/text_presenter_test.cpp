// The text presenter: which lines a player's view gives as screens, popups, toasts and texts come
// and go, written as one run of steps with the lines each step must give.
#include <functional>

#include "engine/core/object.h"
#include "engine/present/text_presenter.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/icon_caption.h"
#include "engine/ui/image.h"
#include "tests/engine/present/present_fixture.h"

namespace engine::test {
namespace {

// One entry of a run: act changes the scene, and lines is the complete output expected from the
// single frame after it, so an empty list demands silence. The text in what serves only to
// identify a failing step.
struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> lines;
};

class TextPresenterTest : public PresentFixture {
protected:
    // The base SetUp has to run first, since the tests build on the canvas it provides; only then
    // is the presenter attached. The attachment is kept in a member so that it lasts for the whole
    // test.
    void SetUp() override
    {
        PresentFixture::SetUp();
        attachment = PresenterAttachment(presenter);
    }

    // Runs each step's action, then one frame, and compares the lines of that frame.
    void Run(const std::vector<Step>& steps)
    {
        // Steps are not independent: each one starts from the scene the step before it left, so
        // moving or removing one changes what the later ones must expect.
        for (const Step& step : steps) {
            // Clearing before the action rather than after it means that a line given during the
            // action itself would also be compared.
            lines.clear();
            step.act();
            runner.Step(1);
            // A mismatch is recorded without ending the run, so one failure does not hide the
            // results of the later steps.
            EXPECT_EQ(lines, step.lines) << "step: " << step.what;
        }
    }

    // Puts the text on a new object of its own under parent and returns the component, so a test
    // can change the words in a later step.
    static Text* Label(const std::string& name, GameObject* parent, const std::string& text)
    {
        Text* label = Box(name, parent, 0, 0, 100, 40)->AddComponent<Text>();
        label->SetText(text);
        return label;
    }

    // Declaration order matters here: members are destroyed in reverse, so the attachment goes
    // first, then the presenter, and last the vector its callback writes to.
    std::vector<std::string> lines;
    // The callback leaves out the number passed with each line, so the tests compare wording and
    // order only.
    TextPresenter presenter{[this](double, const std::string& line) { lines.push_back(line); }};
    PresenterAttachment attachment;
};

TEST_F(TextPresenterTest, ReportsWhatComesAndGoesTopmostFirstWithItsTexts)
{
    GameObject* panel = Box("uiPanel", canvas, 0, 0, 500, 500);
    Label("txtTitle", panel, "Terms");
    GameObject* button = Box("btnOk", panel, 0, 0, 100, 40);
    Text* okLabel = Label("txtOk", button, "OK");
    // Hidden before the first frame, so that activating it in a later step is a change the
    // presenter can report.
    panel->SetActive(false);
    Text* version = Label("txtVersion", canvas, "");
    GameObject* pool = GameObject::Create("Pool");
    // The pool stands outside the canvas and is inactive, so an object moved under it is out of
    // view although its own active flag stays set.
    pool->SetActive(false);
    GameObject* toast = Box("toast", canvas, 0, 0, 100, 40);
    Text* toastText = Label("txtMessage", toast, "Saved");
    // Moved before the first frame runs, so the presenter has not yet seen the toast in view when
    // a later step puts it there.
    toast->GetTransform()->SetParent(pool->GetTransform(), false);
    GameObject* overlayRoot = nullptr;

    // An object that comes into view gives one line under the topmost name, with the texts below
    // it in hierarchy order: uiPanel carries "Terms" and "OK", and btnOk gets no line of its own.
    // A text that changes later is named with its parent, as in btnOk/txtOk.
    Run({
        {"the first look names nothing of what was built", [] {}, {}},
        {"a text in view gets its first words",
         [&] { version->SetText("Version 1"); },
         {"Canvas/txtVersion \"Version 1\""}},
        {"nothing changed", [] {}, {}},
        {"a panel comes into view with its texts", [&] { panel->SetActive(true); }, {"uiPanel shown \"Terms\" \"OK\""}},
        {"a text under it changes", [&] { okLabel->SetText("Accept"); }, {"btnOk/txtOk \"Accept\""}},
        {"its last words come with its going",
         [&] {
             // Both changes fall into one frame, so the new words have no line of their own and
             // join the hidden line. Only the changed text is quoted there; "Terms" is not
             // repeated.
             okLabel->SetText("Bye");
             panel->SetActive(false);
         },
         {"uiPanel hidden \"Bye\""}},
        {"a pooled object put into view",
         [&] { toast->GetTransform()->SetParent(canvas->GetTransform(), false); },
         {"toast shown \"Saved\""}},
        {"and taken back to its pool",
         [&] { toast->GetTransform()->SetParent(pool->GetTransform(), false); },
         {"toast hidden"}},
        {"a canvas made later shows what it holds, not itself",
         [&] {
             overlayRoot = GameObject::Create("Controller");
             GameObject* overlay = GameObject::Create("Overlay", overlayRoot->GetTransform());
             // The canvas sits on the child, not on the root. Neither of the two is named; the
             // line starts at popup_quit, the first object below the canvas.
             overlay->AddComponent<Canvas>();
             Label("popup_quit", overlay, "Quit?");
         },
         {"popup_quit shown \"Quit?\""}},
        {"a destroyed popup goes", [&] { Object::Destroy(GameObject::Find("popup_quit")); }, {"popup_quit hidden"}},
        {"a whole canvas hidden by its holder",
         [&] {
             canvas->SetActive(false);
             // The toast is back under the inactive pool by now, so its new words must not appear,
             // neither alone nor on the line of the hidden canvas.
             toastText->SetText("unseen");
         },
         {"Canvas hidden"}},
    });
}

TEST_F(TextPresenterTest, AScenesObjectsGoWithItAndOnlyWhatWasShownSaysSo)
{
    GameObject* first = nullptr;
    SceneManager::RegisterScene("Title", [&] {
        first = GameObject::Create("MainCanvas");
        first->AddComponent<Canvas>();
        GameObject* prompt = Box("goTouch", first, 0, 0, 100, 40);
        Label("txtTouch", prompt, "Touch");
        // Inactive when the scene loads, so the load reads only txtVersion, and the prompt gets
        // its shown line in the next step.
        prompt->SetActive(false);
        Label("txtVersion", first, "v1");
    });
    SceneManager::RegisterScene("Lobby", [] { GameObject::Create("MainCanvas")->AddComponent<Canvas>(); });
    // Removes the fixture's canvas, so that the scenes' own objects are the only ones that can
    // give lines.
    Object::Destroy(canvas);

    // On the second load txtVersion goes as well but gives no line, because it was only read as a
    // text and not reported as shown. goTouch had a shown line, so it gets the matching hidden
    // one.
    Run({
        {"the scene loads: its texts in view are read",
         [] { SceneManager::LoadSceneAsync("Title"); },
         {"scene Title", "MainCanvas/txtVersion \"v1\""}},
        {"the prompt shows",
         [&] { GameObject::Find("MainCanvas")->GetTransform()->Find("goTouch")->GetGameObject()->SetActive(true); },
         {"goTouch shown \"Touch\""}},
        {"the next scene loads: of the old one only the prompt it showed is reported",
         [] { SceneManager::LoadSceneAsync("Lobby"); },
         {"scene Lobby", "goTouch hidden"}},
    });
}

// The presenter refills the looks it keeps from frame to frame: a look that shrinks and grows
// again must give no line of an object that is gone, and the names of what is there now.
TEST_F(TextPresenterTest, ALookThatShrinksAndGrowsNamesOnlyWhatIsThere)
{
    GameObject* big = Box("uiBig", canvas, 0, 0, 500, 500);
    for (const char* name : {"txtA", "txtB", "txtC", "txtWithALongNameThatIsNotShort"})
        Label(name, big, "old");
    // Both pointers are filled in by the second step and used by later ones, which is why the
    // actions capture them by reference.
    GameObject* small = nullptr;
    Text* smallLabel = nullptr;

    // The number of texts in view goes from four to one and back to four, with different objects
    // behind them each time.
    Run({
        {"the first look reads the texts in view",
         [] {},
         {"uiBig/txtA \"old\"", "uiBig/txtB \"old\"", "uiBig/txtC \"old\"",
          "uiBig/txtWithALongNameThatIsNotShort \"old\""}},
        {"the big panel goes while a smaller one comes",
         [&] {
             Object::Destroy(big);
             small = Box("uiSmall", canvas, 0, 0, 100, 100);
             // The tags must not reach the output: the expected line says "new" without them.
             smallLabel = Label("txtOnly", small, "<b>new</b>");
         },
         {"uiBig hidden", "uiSmall shown \"new\""}},
        {"nothing of the gone panel comes back", [] {}, {}},
        {"a text of the smaller one changes", [&] { smallLabel->SetText("newer"); }, {"uiSmall/txtOnly \"newer\""}},
        {"the look grows again",
         [&] {
             // The panel is already in view, so each added object is the topmost new one and gets
             // its own shown line. Those lines come before the changed text, although txtOnly was
             // added to the panel first.
             for (const char* name : {"txtD", "txtE", "txtF"})
                 Label(name, small, name);
             smallLabel->SetText("newest");
         },
         {"txtD shown \"txtD\"", "txtE shown \"txtE\"", "txtF shown \"txtF\"", "uiSmall/txtOnly \"newest\""}},
    });
}

TEST_F(TextPresenterTest, ACaptionedIconIsNamedByItsSpriteAmongTheTextsInOrder)
{
    GameObject* cell = Box("uiCell", canvas, 0, 0, 200, 200);
    auto icon = [&](const char* name, const char* sprite, bool captioned) {
        Image* image = Box(name, cell, 0, 0, 80, 80)->AddComponent<Image>();
        image->SetSprite(sprite);
        // The caption component is what gets an icon named. imgFrame has a sprite but no caption,
        // so it stays out of every expected line.
        if (captioned)
            image->GetGameObject()->AddComponent<IconCaption>();
        return image;
    };
    Label("txtValue", cell, "x150");
    icon("imgIcon", "Atlas/item.spriteatlas[gold]", true);
    icon("imgFrame", "Atlas/ui.spriteatlas[frame]", false);
    Image* hidden = icon("imgHidden", "Atlas/item.spriteatlas[dia]", true);
    // Its own flag is off, so it remains out of view even while the cell is active, and its sprite
    // is not named in either showing.
    hidden->GetGameObject()->SetActive(false);
    Image* blank = icon("imgBlank", "", true);
    Label("txtBonus", cell, "Bonus");
    cell->SetActive(false);

    // Texts and icons are listed together in child order, which puts the gold icon between "x150"
    // and "Bonus". The sprite set while the cell is in view gives no line then, but the next
    // showing names it after the gold one.
    Run({
        {"nothing yet", [] {}, {}},
        {"the cell comes with its texts and its one drawn captioned icon between them",
         [&] { cell->SetActive(true); },
         {"uiCell shown \"x150\" <Atlas/item.spriteatlas[gold]> \"Bonus\""}},
        {"an icon that gets a picture while in view says nothing on its own",
         [&] { blank->SetSprite("Atlas/item.spriteatlas[cube_coin]"); },
         {}},
        {"the cell goes", [&] { cell->SetActive(false); }, {"uiCell hidden"}},
        {"it comes back naming both icons",
         [&] { cell->SetActive(true); },
         {"uiCell shown \"x150\" <Atlas/item.spriteatlas[gold]> <Atlas/item.spriteatlas[cube_coin]> \"Bonus\""}},
    });
}

} // namespace
} // namespace engine::test
