/*
 * Draws dice kinds as pictures, list entries and rows, and runs the lobby tab that lists them. On
 * a refresh the tab filters the kinds by type, puts owned ones first by rank, and cuts them into
 * rows with a separator before those not owned. The list view then asks the tab for cells; each
 * row cell borrows its entries from the tab, which makes them on demand from the pool and keeps
 * them until the next refresh. A click on an entry returns to the tab, which opens the detail
 * popup with the same ordered kinds.
 */
#include "game/screens/lobby/dice/ui_dice_list.h"

#include <algorithm>

#include "engine/assets/asset_store.h"
#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view/list_view.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/dice/dice_actor.h"
#include "game/player/dice/dice_class.h"
#include "game/player/dice/dice_info.h"
#include "game/player/dice/dice_info_system.h"
#include "game/player/korvane_player.h"
#include "game/screens/lobby/dice/ui_dice_detail.h"
#include "game/screens/widgets/ui_icon_dice.h"
#include "game/services/assets/resource_controller.h"
#include "game/services/media/localizer.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/rows/row_dice_rank.h"
#include "game/ui/kit/ui_gauges.h"
#include "game/ui/kit/ui_marks.h"
#include "game/ui/ui_controller.h"

namespace korvane {

// --- UiDiceActor -------------------------------------------------------------------------------------

DiceActor* UiDiceActor::HeldActor() const { return _diceActor.Get(); }

// Shows the dice through a pooled actor when its template is registered, otherwise through the
// icon; the two are never shown together. A null dice lets go of the held actor and hides the
// icon. Without a parent the picture hangs under its own transform.
void UiDiceActor::RefreshUi(DiceClass* dice, bool dim, engine::ESpriteMaskInteraction mask, engine::Transform* parent)
{
    engine::Transform* holder = parent ? parent : GetTransform();
    const Vessa::RowDice* row = dice ? dice->Row() : nullptr;
    DiceActor* previous = _diceActor.Get();
    _diceActor = nullptr;
    DiceActor* actor = nullptr;
    ResourceController* pools = ResourceController::instance();
    // Only a registered actor template is asked for: the lobby holds the icons alone.
    if (row && pools && !row->PrefabAddr.empty() && engine::AssetStore::Main().IsTemplateRegistered(row->PrefabAddr))
        actor = pools->Get<DiceActor>(row->PrefabAddr, holder);
    if (actor) {
        actor->Initialize(dice, true);
        actor->SetUiMode(holder, mask, DiceActorOffset, ActorScale, dim, true);
        _diceActor = actor;
    }
    // The old actor goes back only after the new one is set up. The comparison covers the pool
    // handing out the very actor already held, which must not be detached and released while in
    // use.
    if (previous && previous != actor) {
        previous->Detach(false);
        if (pools)
            pools->Release(previous);
    }
    m_row = row;
    m_level = dice ? dice->Level() : 0;
    _bDim = dim;
    if (UiIconDice* icon = iconDice.Get()) {
        icon->GetGameObject()->SetActive(dice && !actor);
        if (dice && !actor) {
            icon->GetTransform()->SetParent(holder, false);
            icon->RefreshUi(dice);
            if (engine::Image* body = icon->imgBody.Get()) {
                // Done after the icon's own refresh, so that the full picture replaces whatever
                // body sprite that refresh chose.
                if (FullPicture && row && !row->ImageAddr.empty() && !row->ImageAddr.front().empty())
                    body->SetSprite(row->ImageAddr.front());
                // The colour is written in both cases, since the same icon is reused and would
                // otherwise stay dimmed after showing a dice that was not owned.
                body->SetColor(dim ? DimColor : engine::Color::White());
            }
        }
    }
}

// Tints the actor again each frame, so a colour set on it earlier in the frame does not last. The
// icon needs no such step: its colour is set once in RefreshUi.
void UiDiceActor::LateUpdate()
{
    if (DiceActor* actor = _diceActor.Get())
        actor->SetColor(_bDim ? DimColor : engine::Color::White());
}

// Detaches the actor but keeps the reference, so the next RefreshUi or ReleaseHeld can still
// return it to the pool. Dropping the reference here would lose it.
void UiDiceActor::Clear()
{
    if (DiceActor* actor = _diceActor.Get())
        actor->Detach(false);
}

// Gives the actor back for good. The reference is emptied first, so a second call finds nothing
// and cannot release the same actor twice.
void UiDiceActor::ReleaseHeld()
{
    DiceActor* actor = _diceActor.Get();
    _diceActor = nullptr;
    if (!actor)
        return;
    actor->Detach(false);
    if (ResourceController* pools = ResourceController::instance())
        pools->Release(actor);
}

void UiDiceActor::OnDestroy() { ReleaseHeld(); }

// --- UiDiceListItem ----------------------------------------------------------------------------------

void UiDiceListItem::UpdateUi(DiceInfo* info, engine::ESpriteMaskInteraction maskInteraction,
                              SelectCallback selectCallback)
{
    // Runs before the new kind is stored, so the listener on the previous kind is gone even when
    // the new one is null and the method stops early.
    Clear();
    m_info = info;
    _maskInteraction = maskInteraction;
    // An empty callback leaves the earlier one in place, so a caller can change the kind without
    // binding the click again.
    if (selectCallback)
        onSelect = std::move(selectCallback);
    if (!info)
        return;
    m_updated = info->onUpdated.Add(engine::BindLive(this, [](UiDiceListItem& item, DiceInfo&) {
        item.Clear();
        item.Show();
    }));
    Show();
}

// Fills the entry for one of three states. An owned kind gets its real progress and a bright
// picture in the active frame; an unlocked one not yet owned gets zero progress and a dimmed
// picture in that same frame; a locked one is dimmed in the inactive frame with its unlock
// condition.
void UiDiceListItem::Show()
{
    DiceInfo* info = m_info;
    if (!info)
        return;
    // The update handler calls Clear before Show, and Clear disconnects the handler itself.
    // Without connecting again here, an entry would follow only the first update of its kind.
    if (!m_updated.Connected())
        m_updated = info->onUpdated.Add(engine::BindLive(this, [](UiDiceListItem& item, DiceInfo&) {
            item.Clear();
            item.Show();
        }));
    const Vessa::RowDiceRank* rank = info->RowRank();
    const std::int64_t gauge = rank ? rank->RequireGauge : 0;
    if (UiText* text = TxtRank.Get())
        text->Set(std::to_string(info->Rank()));
    UiSlider* bar = SliderRankExp.Get();
    DiceClass& leader = info->LeaderDice();
    if (info->bOwned()) {
        const std::int64_t exp = info->RankExp();
        if (bar) {
            bar->Set(0.0f, std::string());
            // With 30 exp and a gauge of 120 the bar fills to 0.25 and the text below reads
            // "30/120". A missing rank row gives a gauge of 0, which yields an empty bar instead
            // of a division by zero.
            bar->Set(std::to_string(exp), std::to_string(gauge),
                     gauge > 0 ? static_cast<float>(static_cast<double>(exp) / static_cast<double>(gauge)) : 0.0f);
        }
        if (UiText* text = TxtExpProgress.Get())
            text->Set(std::to_string(exp) + "/" + std::to_string(gauge));
        if (engine::GameObject* active = ActiveTrans.Get())
            active->SetActive(true);
        if (engine::GameObject* inactive = InactiveTrans.Get())
            inactive->SetActive(false);
        if (UiDiceActor* picture = uiDiceActor.Get())
            picture->RefreshUi(&leader, false, _maskInteraction, ActiveTrans ? ActiveTrans->GetTransform() : nullptr);
        return;
    }
    const bool unlocked = info->UnLocked();
    if (engine::GameObject* active = ActiveTrans.Get())
        active->SetActive(unlocked);
    if (engine::GameObject* inactive = InactiveTrans.Get())
        inactive->SetActive(!unlocked);
    if (!unlocked)
        if (Localizer* text = localUnlockCondition.Get())
            text->SetKeyWithArgs(info->GetDescKey(), {engine::FormatArg(info->GetDescArg())});
    if (bar)
        bar->Set("0", std::to_string(gauge), 0.0f);
    if (UiText* text = TxtExpProgress.Get())
        text->Set("0/" + std::to_string(gauge));
    // Must match the frame made visible above, or the picture would sit under a hidden object.
    engine::GameObject* holder = unlocked ? ActiveTrans.Get() : InactiveTrans.Get();
    if (UiDiceActor* picture = uiDiceActor.Get())
        picture->RefreshUi(&leader, true, _maskInteraction, holder ? holder->GetTransform() : nullptr);
}

void UiDiceListItem::Clear()
{
    m_updated.Disconnect();
    if (UiDiceActor* picture = uiDiceActor.Get())
        picture->Clear();
}

void UiDiceListItem::OnGetFromPool() { GetGameObject()->SetActive(true); }

void UiDiceListItem::OnReleaseFromPool() { GetGameObject()->SetActive(false); }

void UiDiceListItem::OnDestroyFromPool()
{
    m_updated.Disconnect();
    engine::Object::Destroy(GetGameObject());
}

void UiDiceListItem::OnPointerClick(engine::PointerEventData&)
{
    if (onSelect)
        onSelect(this);
}

// --- UiDiceRowGroupCellView --------------------------------------------------------------------------

void UiDiceRowGroupCellView::OnAwakeInit()
{
    // Makes repeat calls harmless: UpdateUi calls this itself, so the addresses are there whether
    // or not the cell has already been woken.
    if (!_prefabAddrs.empty())
        return;
    _prefabAddrs[EDiceGrade::RARE] = std::string(dice_address::kItemRare);
    _prefabAddrs[EDiceGrade::EPIC] = std::string(dice_address::kItemEpic);
    _prefabAddrs[EDiceGrade::LEGEND] = std::string(dice_address::kItemLegend);
}

namespace {

// Returns null for a grade without a template; callers then leave that kind out of the row. The
// pointer refers into the given map and lasts only as long as its element.
const std::string* GradeAddress(const std::map<EDiceGrade, std::string>& addresses, const DiceInfo& kind)
{
    const auto address = addresses.find(kind.RowDice().Grade);
    return address == addresses.end() ? nullptr : &address->second;
}

// A template address per grade, for the tab's entries.
const std::map<EDiceGrade, std::string>& ItemAddresses()
{
    static const std::map<EDiceGrade, std::string> addresses = {
        {EDiceGrade::RARE, std::string(dice_address::kItemRare)},
        {EDiceGrade::EPIC, std::string(dice_address::kItemEpic)},
        {EDiceGrade::LEGEND, std::string(dice_address::kItemLegend)}};
    return addresses;
}

} // namespace

// Empties the row according to who owns its entries: pooled ones are released, the tab's are only
// hidden. The parent check matters because the tab may already have placed an entry in another
// cell, where hiding it would blank a visible row.
void UiDiceRowGroupCellView::ReleaseEntries()
{
    if (m_fromTab) {
        // The tab's entries stay the tab's: they only leave this cell.
        for (const auto& entry : _activeInfos)
            if (UiDiceListItem* item = entry.Get(); item && item->GetTransform()->Parent() == GetTransform())
                item->GetGameObject()->SetActive(false);
    } else if (ResourceController* pools = ResourceController::instance()) {
        for (const auto& entry : _activeInfos)
            if (UiDiceListItem* item = entry.Get())
                pools->Release(item);
    }
    _activeInfos.clear();
}

// Fills the row with entries of its own taken from the pool, in contrast to Fill, which borrows
// the tab's.
void UiDiceRowGroupCellView::UpdateUi(const DiceRowGroupCellViewInfo& info, int dataIndex, int numChild,
                                      UiDiceListItem::SelectCallback selectCallback)
{
    m_index = dataIndex;
    _numChild = numChild;
    // Reads m_fromTab as the previous fill left it, so it has to come before the flag is reset. In
    // the other order, borrowed entries would go to the pool while the tab still refers to them.
    ReleaseEntries();
    m_fromTab = false;
    ResourceController* pools = ResourceController::instance();
    if (!pools || !info.Infos)
        return;
    OnAwakeInit();
    for (DiceInfo* kind : *info.Infos) {
        const std::string* address = GradeAddress(_prefabAddrs, *kind);
        auto* item = address ? pools->Get<UiDiceListItem>(*address) : nullptr;
        if (!item)
            continue;
        item->GetTransform()->SetParent(GetTransform(), false);
        item->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        item->UpdateUi(kind, engine::ESpriteMaskInteraction::VISIBLE_INSIDE_MASK, selectCallback);
        // Scripts and the tutorial find an entry by its kind.
        item->GetGameObject()->SetName("tapDice_" + kind->DiceKey());
        _activeInfos.emplace_back(item);
    }
}

// Shows the tab's entries for this row. The new set is gathered first and compared with the old
// one, so entries present in both stay active and are not switched off and on while scrolling or
// refreshing.
void UiDiceRowGroupCellView::Fill(const DiceRowGroupCellViewInfo& info, int dataIndex, int numChild, UiTabViewDice& tab)
{
    m_index = dataIndex;
    _numChild = numChild;
    m_next.clear();
    if (info.Infos) {
        for (DiceInfo* kind : *info.Infos) {
            const auto& active = tab.ActiveList();
            const auto at = std::find(active.begin(), active.end(), kind);
            if (at == active.end())
                continue;
            if (UiDiceListItem* item = tab.EntryFor(static_cast<std::size_t>(at - active.begin())))
                m_next.emplace_back(item);
        }
    }
    // Entries this cell took from the pool itself are returned now, while the flag still marks
    // them as its own; borrowed ones are handled one by one below.
    if (!m_fromTab)
        ReleaseEntries();
    m_fromTab = true;
    // Entries that stay in this row are not hidden on their way.
    for (const auto& entry : _activeInfos) {
        UiDiceListItem* item = entry.Get();
        const bool stays = item && std::find(m_next.begin(), m_next.end(), entry) != m_next.end();
        if (item && !stays && item->GetTransform()->Parent() == GetTransform())
            item->GetGameObject()->SetActive(false);
    }
    _activeInfos.clear();
    int sibling = 0;
    for (const auto& entry : m_next) {
        UiDiceListItem* item = entry.Get();
        if (item->GetTransform()->Parent() != GetTransform()) {
            item->GetTransform()->SetParent(GetTransform(), false);
            item->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        }
        // Hidden entries can remain as children of this cell, so the shown ones are moved to the
        // front in row order, counting from 0.
        if (item->GetTransform()->GetSiblingIndex() != sibling)
            item->GetTransform()->SetSiblingIndex(sibling);
        ++sibling;
        if (!item->GetGameObject()->ActiveSelf())
            item->GetGameObject()->SetActive(true);
        _activeInfos.push_back(entry);
    }
}

// --- UiTabViewDice -----------------------------------------------------------------------------------

void UiTabViewDice::Initialize()
{
    if (engine::ListView* list = Scroller.Get())
        list->SetDataSource(this);
    if (UiButton* royal = SortBtnRoyal.Get())
        royal->SetActivate(true);
    if (UiButton* normal = SortBtnNormal.Get())
        normal->SetActivate(false);
    m_select = engine::BindLive(this, [](UiTabViewDice& tab, UiDiceListItem* item) { tab.ListItemSelected(item); });
    // Emptied first so that initializing again does not pile up a second set of click connections.
    m_buttons.clear();
    if (UiButton* royal = SortBtnRoyal.Get())
        m_buttons.emplace_back(royal->onClick.Connect(engine::BindLive(
            this, [](UiTabViewDice& tab, UiButton*) { tab.OnListTypeChanged(ETabDiceState::ROYAL_VIEW); })));
    if (UiButton* normal = SortBtnNormal.Get())
        m_buttons.emplace_back(normal->onClick.Connect(engine::BindLive(
            this, [](UiTabViewDice& tab, UiButton*) { tab.OnListTypeChanged(ETabDiceState::NORMAL_VIEW); })));
}

void UiTabViewDice::UpdateUi(const ViewData& data, bool forceReload)
{
    (void)forceReload;
    const std::shared_ptr<KorvanePlayer> player = data.As<KorvanePlayer>();
    // Only a raw pointer is kept, so the tab does not prolong the player's life; the player has to
    // outlive every later refresh that reads it.
    _player = player.get();
    RefreshUi(_player ? _player->DiceInfoSys() : nullptr);
}

void UiTabViewDice::OnListTypeChanged(ETabDiceState state)
{
    if (state == DiceTypeState)
        return;
    if (UiButton* royal = SortBtnRoyal.Get())
        royal->SetActivate(state == ETabDiceState::ROYAL_VIEW);
    if (UiButton* normal = SortBtnNormal.Get())
        normal->SetActivate(state == ETabDiceState::NORMAL_VIEW);
    DiceTypeState = state;
    RefreshUi();
}

// Prefers the player's kinds and otherwise reuses the system last passed in, so switching the type
// also works for a tab that was given its kinds directly.
void UiTabViewDice::RefreshUi() { RefreshUi(_player ? _player->DiceInfoSys() : m_kinds); }

void UiTabViewDice::ReleaseEntries()
{
    ResourceController* pools = ResourceController::instance();
    for (const auto& entry : m_entries)
        if (UiDiceListItem* item = entry.Get(); item && pools)
            pools->Release(item);
    m_entries.clear();
}

// Returns the entry for a position in _activeList, creating it on first request. Kinds never
// scrolled into view thus cost no entry, and scrolling back finds the same one. Null means the
// position is out of range or no template could be obtained.
UiDiceListItem* UiTabViewDice::EntryFor(std::size_t activeIndex)
{
    if (activeIndex >= _activeList.size())
        return nullptr;
    if (m_entries.size() < _activeList.size())
        m_entries.resize(_activeList.size());
    if (UiDiceListItem* item = m_entries[activeIndex].Get())
        return item;
    DiceInfo* kind = _activeList[activeIndex];
    ResourceController* pools = ResourceController::instance();
    const std::string* address = GradeAddress(ItemAddresses(), *kind);
    auto* item = pools && address ? pools->Get<UiDiceListItem>(*address) : nullptr;
    if (!item)
        return nullptr;
    item->UpdateUi(kind, engine::ESpriteMaskInteraction::VISIBLE_INSIDE_MASK, m_select);
    // Scripts and the tutorial find an entry by its kind.
    item->GetGameObject()->SetName("tapDice_" + kind->DiceKey());
    m_entries[activeIndex] = item;
    return item;
}

void UiTabViewDice::RefreshUi(DiceInfoSystem* kinds)
{
    m_kinds = kinds;
    ++m_rebuilds;
    // Entries are stored by position in _activeList, so they must go before that list is rebuilt;
    // a kept slot would show the kind that used to stand there.
    ReleaseEntries();
    _data.clear();
    _ownedListTemp.clear();
    _notOwnedListTemp.clear();
    _activeList.clear();
    // The cast relies on ETabDiceState and EDiceType using equal numbers for matching types;
    // renumbering either one changes what the tab lists.
    const auto type = static_cast<EDiceType>(static_cast<int>(DiceTypeState));
    if (kinds)
        for (const auto& kind : kinds->DiceInfoList()) {
            if (!kind || kind->RowDice().DiceType != type)
                continue;
            (kind->bOwned() ? _ownedListTemp : _notOwnedListTemp).push_back(kind.get());
        }
    // Highest rank first; the stable sort keeps kinds of equal rank in the system's order, so they
    // do not swap places between refreshes.
    std::stable_sort(_ownedListTemp.begin(), _ownedListTemp.end(),
                     [](const DiceInfo* a, const DiceInfo* b) { return a->Rank() > b->Rank(); });
    // Copied before grouping, because GroupInto empties the list it is given.
    _activeList.insert(_activeList.end(), _ownedListTemp.begin(), _ownedListTemp.end());
    _activeList.insert(_activeList.end(), _notOwnedListTemp.begin(), _notOwnedListTemp.end());
    GroupInto(_ownedListTemp);
    // No row has index -1, so without a separator each row gets the normal cell size. With 5 owned
    // kinds, 3 not owned and 4 per row, rows 0 and 1 hold 4 and 1 kinds, row 2 is the separator
    // and row 3 holds the rest.
    _seperatorIndex = -1;
    if (!_notOwnedListTemp.empty()) {
        DiceRowGroupCellViewInfo& seperator = NextRow();
        seperator.Infos.reset();
        _seperatorIndex = seperator.Index;
        GroupInto(_notOwnedListTemp);
    }
    UpdateList(true);
}

// The returned reference should be used up before another row is added, as growing the container
// may move its rows.
DiceRowGroupCellViewInfo& UiTabViewDice::NextRow()
{
    DiceRowGroupCellViewInfo& row = _data.emplace_back();
    row.Index = static_cast<int>(_data.size()) - 1;
    return row;
}

void UiTabViewDice::GroupInto(std::vector<DiceInfo*>& kinds)
{
    // At least 1, since a width of 0 would make take 0 and the loop below would never advance.
    const std::size_t width = static_cast<std::size_t>(std::max(1, numberOfCellsPerRow));
    std::size_t start = 0;
    while (start < kinds.size()) {
        const std::size_t take = std::min(width, kinds.size() - start);
        DiceRowGroupCellViewInfo& row = NextRow();
        row.Infos->assign(kinds.begin() + static_cast<std::ptrdiff_t>(start),
                          kinds.begin() + static_cast<std::ptrdiff_t>(start + take));
        start += take;
    }
    kinds.clear();
}

void UiTabViewDice::UpdateList(bool reload)
{
    engine::ListView* list = Scroller.Get();
    if (!list)
        return;
    if (reload)
        list->ReloadData(0.0f);
    else
        list->RefreshActiveCellViews();
}

void UiTabViewDice::ListItemSelected(UiDiceListItem* item)
{
    UiController* ui = UiController::instance();
    if (!item || !item->Info() || !ui)
        return;
    auto data = std::make_shared<DiceDetailInfoData>();
    data->Info = item->Info();
    // The popup gets its own copy in display order, owned kinds before the others, so its previous
    // and next buttons follow the list as the player sees it, and a later refresh here does not
    // alter it.
    data->InfoList = _activeList;
    ui->ShowPopup<UiDiceDetailPopup>(dice_address::kDetailPopup, EPopupViewType::FULL, std::move(data), true, false,
                                     false);
}

int UiTabViewDice::GetNumberOfCells(engine::ListView&) { return static_cast<int>(_data.size()); }

float UiTabViewDice::GetCellViewSize(engine::ListView&, int dataIndex)
{
    return dataIndex == _seperatorIndex ? seperatorSize : cellViewSize;
}

engine::ListCellView* UiTabViewDice::GetCellView(engine::ListView& list, int dataIndex, int)
{
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_data.size()))
        return nullptr;
    const DiceRowGroupCellViewInfo& row = _data[static_cast<std::size_t>(dataIndex)];
    if (row.IsSeperator())
        return _seperatorPrefab ? list.GetCellView(_seperatorPrefab) : nullptr;
    auto* cell = _cellViewPrefab ? dynamic_cast<UiDiceRowGroupCellView*>(list.GetCellView(_cellViewPrefab)) : nullptr;
    // Runs on each request, because the list view may hand back a cell that last showed a
    // different row.
    if (cell)
        cell->Fill(row, dataIndex, numberOfCellsPerRow, *this);
    return cell;
}

} // namespace korvane
