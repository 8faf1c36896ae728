/*
 * Provides dice units with placeholder bodies and a simple controller that runs active skills on
 * them. Bodies come from one replaceable source function shared by all callers; the default one
 * draws on the resource pools. A skill may be added before or after the controller possesses its
 * body, as both paths bind it.
 */
#include "game/battle/editor/edit_dice_unit.h"

#include "engine/core/game_object.h"
#include "game/player/dice/dice_class.h"
#include "game/services/assets/resource_controller.h"
#include "game/skills/active_skill.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/tables.h"

namespace korvane {

namespace {

Actor* PlaceholderBody(std::string_view address, DiceClass&)
{
    ResourceController* pools = ResourceController::instance();
    return pools ? pools->Get<PlaceholderDiceBody>(address) : nullptr;
}

EditDiceUnits::BodySource& Source()
{
    // Created on first use, so it is ready even for a caller that runs during static
    // initialisation.
    static EditDiceUnits::BodySource source = PlaceholderBody;
    return source;
}

engine::GameObject* BuildPlaceholderBody()
{
    engine::GameObject* body = engine::GameObject::Create("DiceBody");
    body->AddComponent<PlaceholderDiceBody>();
    return body;
}

} // namespace

// An empty function selects the default, so TakeBody always has something to call.
void EditDiceUnits::InstallBodySource(BodySource source) { Source() = source ? std::move(source) : PlaceholderBody; }

void EditDiceUnits::ResetBodySource() { Source() = PlaceholderBody; }

Actor* EditDiceUnits::TakeBody(std::string_view address, DiceClass& dice) { return Source()(address, dice); }

void EditDiceUnits::RegisterPlaceholderTemplates(engine::AssetStore& store)
{
    auto add = [&store](std::string_view address) {
        // An address that already has a template keeps it, so the order of registration decides
        // which body it builds.
        if (!address.empty() && !store.IsTemplateRegistered(address))
            store.RegisterTemplate(std::string(address), BuildPlaceholderBody);
    };
    add(DiceClass::DefaultActorAddr);
    for (const Vessa::RowDice& row : Vessa::Tables::Dice())
        add(row.PrefabAddr);
}

void PlaceholderDiceController::AddActiveSkill(std::unique_ptr<ActiveSkill> skill)
{
    if (!skill)
        return;
    // Without a body the skill is only stored, and OnPossess binds it later.
    if (PlaceholderDiceBody* body = OwnActor())
        skill->ApplyTo(this, body, m_runtimeData, nullptr);
    m_skills.push_back(std::move(skill));
}

void PlaceholderDiceController::OnInitialize(DiceClass&)
{
    m_team = ETeam::TEAM_PLAYER;
    AttackDirection = {0.0f, 1.0f, 0.0f};
}

void PlaceholderDiceController::OnPossess(PlaceholderDiceBody* body)
{
    // On possession the body moves to the controller; MoveToActorPosition copies the position the
    // other way.
    body->SetW_Pos(GetTransform()->Position());
    for (const auto& skill : m_skills)
        skill->ApplyTo(this, body, m_runtimeData, nullptr);
}

void PlaceholderDiceController::PossessBody(Actor& body)
{
    // A body of another type is ignored and the controller's possession stays as it was.
    if (auto* placeholder = dynamic_cast<PlaceholderDiceBody*>(&body))
        Possess(placeholder);
}

void PlaceholderDiceController::MoveToActorPosition()
{
    if (PlaceholderDiceBody* body = OwnActor())
        GetTransform()->SetPosition(body->GetTransform()->Position());
}

void PlaceholderDiceController::OnUpdate(float deltaTime)
{
    PlaceholderDiceBody* body = OwnActor();
    // Skills do not advance while the body is missing or inactive.
    if (!body || !body->IsActiveAndEnabled())
        return;
    for (const auto& skill : m_skills)
        (void)skill->AutoProcess(deltaTime, nullptr);
}

void PlaceholderDiceController::OnDestroy()
{
    // Skills are released before the base class does its own clean-up.
    for (const auto& skill : m_skills)
        skill->Release();
    ActorController::OnDestroy();
}

} // namespace korvane
