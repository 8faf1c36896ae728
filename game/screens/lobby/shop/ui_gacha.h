#pragma once
// The dice gacha on screen.
//
//   UiDiceGachaDiceProduct  the normal gacha card: the cost, the ad button while ads are left (with
//                           " X n"; once none is, the refill time every second) and the pity count.
//                           A DICE product reveals in the results popup (the epic template when its
//                           tag says "epic"), any other in the purchase result popup.
//   UiDiceGachaLegend       the legend gacha card: the cost charged for one draw, the multiple draw
//                           with its cost and amount, the epic and legend pity counts; one draw
//                           reveals in the epic results popup, a multiple draw in the purchase result.
//   UiGachaDiceResultsPopup the capsule reveal on two timelines: the idle loop plays until the
//                           handle is pulled, then the reveal, whose dice shows at kRevealMoment. A
//                           click during the reveal jumps there, the next closes. With the skip
//                           toggle on the reveal starts at kRevealMoment and the first click after it
//                           ends closes.
//   UiProbabilityInfoPopup  each dice of a gacha content with its chance, LEGEND first, then EPIC,
//                           then RARE, each grade in table order.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/list_view/list_view_data_source.h"
#include "game/progression/shop/gacha.h"
#include "game/screens/lobby/shop/ui_shop.h"
#include "game/ui/ui_popup_databased.h"

namespace engine {
class Image;
class ListView;
class TimelineDirector;
} // namespace engine

namespace korvane {

class DiceClass;
class UiIconDice;
namespace Framework::Ui {
class UiToggle;
} // namespace Framework::Ui
using Framework::Ui::UiToggle;

namespace shop_address {
inline constexpr std::string_view kResultsNormal = "UiPrefab/Shop/gacha_dice_results_normal_popup.prefab";
inline constexpr std::string_view kResultsEpic = "UiPrefab/Shop/gacha_dice_results_epic_popup.prefab";
inline constexpr std::string_view kProbabilityPopup = "UiPrefab/Shop/popup_probability_info.prefab";
inline constexpr std::string_view kProbabilityCell = "UiPrefab/Shop/ui_probability_info_cell.prefab";
inline constexpr std::string_view kRewardDiceRare = "UiPrefab/Shop/reward_dice_rare.prefab";
inline constexpr std::string_view kRewardDiceEpic = "UiPrefab/Shop/reward_dice_epic.prefab";
inline constexpr std::string_view kRewardDiceLegend = "UiPrefab/Shop/reward_dice_legend.prefab";
inline constexpr std::string_view kIdleTimeline = "Timeline/Shop/gacha_idle.timeline";
inline constexpr std::string_view kRevealTimeline = "Timeline/Shop/gacha_reveal.timeline";
} // namespace shop_address

// The results template of a DICE gacha product: the epic one when its tag holds "epic".
std::string_view ResultsAddressOf(const KorvaneShopProduct& product);
// The dice card template of a grade; empty outside RARE, EPIC and LEGEND.
std::string_view RewardDiceAddress(EDiceGrade grade);
// The probability list's order: grade from LEGEND down, then the dice row's table index.
void SortProbabilityInfos(std::vector<DiceGachaProbabilityInfo>& infos);

struct ScaleByGrade {
    EDiceGrade Grade = EDiceGrade::RARE;
    engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
};

class UiDiceGachaDiceProduct : public UiKorvaneShopProduct {
public:
    engine::Ref<UiCurrencyCost> currencyCost;
    engine::Ref<UiText> txtAdRemain;          // optional
    engine::Ref<UiText> txtRemainTimeResetAd; // optional
    engine::Ref<Localizer> localPityDesc;

    EProductView ViewKind() const override { return EProductView::GACHA_DICE; }
    float GetSize(bool horizontal) const override;
    void OnAwakeInit() override {}
    void OnReloadData() override;
    void OnRefreshUi() override;
    void PreProcessBuying() override {}
    void ShowResult(const PurchaseInfo& info) override;
    void OnClear() override;
    void OnDispose() override { OnClear(); }

    void OnClickProbabilityInfo();
    void OnProductUpdated(KorvaneShopProduct& product);
    void RefreshRemainTimeResetAd();

protected:
    void Update() override;

private:
    engine::ScopedConnection _updated;
    bool _refreshTimer = false;
    float _sinceRefresh = 0.0f;
};

class UiDiceGachaLegend final : public UiKorvaneShopProduct {
public:
    engine::Ref<UiButton> btnMultipleGacha;
    engine::Ref<UiCurrencyCost> currencyCost;
    engine::Ref<UiCurrencyCost> multipleCost;
    engine::Ref<Localizer> localMultipleGachaAmount;
    engine::Ref<Localizer> localEpicPityDesc;
    engine::Ref<Localizer> localLegendPityDesc;

    EProductView ViewKind() const override { return EProductView::GACHA_LEGEND; }
    float GetSize(bool horizontal) const override;
    void OnAwakeInit() override {}
    void OnReloadData() override;
    void OnRefreshUi() override;
    void PreProcessBuying() override {}
    void ShowResult(const PurchaseInfo& info) override;
    void OnClear() override;
    void OnDispose() override { OnClear(); }

    void OnClickProbabilityInfo();
    void OnProductUpdated(KorvaneShopProduct& product);

private:
    engine::ScopedConnection _updated;
};

// The dice drawn by one purchase.
struct GachaDiceResultsData {
    std::vector<std::shared_ptr<RewardDice>> results;
};

// The big card of a drawn dice.
class UiRewardDice final : public UiComponent, public IPoolObject {
public:
    UiRewardDice();
    ~UiRewardDice() override;

    engine::Ref<UiText> txtLv;
    engine::Ref<UiText> txtRankExp;
    engine::Ref<UiIconDice> uiDiceActor;
    engine::Ref<Localizer> localTier;

    void UpdateUi(const Vessa::GeneratedDice& dice);

    void OnGetFromPool() override;
    void OnReleaseFromPool() override;
    void ClearWhenHide() override {}
    void OnDestroyFromPool() override {}

private:
    std::unique_ptr<DiceClass> _dice;
};

// The capsule that opens: coloured by the dice's grade, its particles scaled by the grade; each
// time it comes into view every particle system under its particles bursts kBurst particles.
class UiGachaCapsule final : public UiComponent {
public:
    static constexpr int kBurst = 10;

    std::vector<engine::Ref<engine::GameObject>> particle;
    std::vector<ScaleByGrade> scaleParticle;
    engine::Ref<engine::Image> imgCapsule;

    void RefreshUi(EDiceGrade grade);

protected:
    void OnEnable() override;
};

// What a click on the results popup does.
enum class EGachaClick { NOTHING, JUMP_TO_REVEAL, CLOSE };
EGachaClick GachaClickAction(int fxStep, bool skipFx, bool fxPlayed, bool fxPlaying);

class UiGachaDiceResultsPopup final : public UiPopupDatabased<GachaDiceResultsData> {
public:
    static constexpr float kRevealMoment = 5.0f;

    engine::Ref<engine::TimelineDirector> IdleTimeline;
    engine::Ref<engine::TimelineDirector> FxTimeline;
    engine::Ref<engine::GameObject> rootContent;
    engine::Ref<UiButton> btnOk;
    engine::Ref<UiGachaCapsule> gachaCapsule;
    engine::Ref<engine::GameObject> fxTwinkle;
    std::vector<ScaleByGrade> scaleTwinkle;
    engine::Ref<UiToggle> toggleSkipFx;

    void OnAwakeInit() override;
    EPopupLayer Layer() const override { return EPopupLayer::DEFAULT; }
    void ReloadData() override;
    void RefreshUi() override;
    void Clear() override;
    void PurgeCurrentData() override {}
    void OnPointerClickProcess() override;

    void OnClickHandle();
    void PlayFxTimeLine(float initTime);
    void SetSolidContent();
    void SetMultipleContent() {}
    UiRewardDice* UiRewardUpdated(const RewardDice& reward);

    int FxStep() const { return _fxStep; }
    bool FxPlayed() const { return _fxPlayed; }
    const std::vector<engine::Ref<UiRewardDice>>& DiceViews() const { return _uiRewardDice; }

    void CollectReferences(References& out) const override;

private:
    bool SkipFx() const;
    void StopIdle();

    std::vector<engine::Ref<UiRewardDice>> _uiRewardDice;
    int _fxStep = 0;
    bool _fxPlayed = false;
    engine::Disposable _toggleSub;
};

class UiProbabilityInfoCell final : public UiCellView {
public:
    UiProbabilityInfoCell();
    ~UiProbabilityInfoCell() override;

    engine::Ref<UiIconDice> iconDice;
    engine::Ref<Localizer> localName;
    engine::Ref<UiText> txtProbability;
    engine::Ref<engine::Image> imgBg;
    float cellSize = 70.0f;

    void RefreshUi(const DiceGachaProbabilityInfo& info);
    void OnAwakeInit() override {}
    void Dispose() override {}

private:
    std::unique_ptr<DiceClass> _dice;
};

class UiProbabilityInfoPopup final : public UiPopupDatabased<ProductContentGachaDice>,
                                     public engine::IListViewDataSource {
public:
    engine::Ref<engine::ListView> scroller;
    UiProbabilityInfoCell* _cellPrefab = nullptr;

    void OnAwakeInit() override;
    EPopupLayer Layer() const override { return EPopupLayer::FLOATING; }
    void ReloadData() override;
    void RefreshUi() override {}
    void Clear() override {}
    void PurgeCurrentData() override {}

    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListCellView* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

    const std::vector<DiceGachaProbabilityInfo>& Infos() const { return _data; }

private:
    std::vector<DiceGachaProbabilityInfo> _data;
};

} // namespace korvane
