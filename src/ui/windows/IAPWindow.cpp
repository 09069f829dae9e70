// The coin store: one pack for a video, and three from the device's store. Its layout is in stage coordinates.
#include "display/Stage.h"
#include "model/Model.h"
#include "model/Utils.h"
#include "services/GoogleAPI.h"
#include "services/TesselController.h"
#include "ui/windows/Window.h"

namespace marrowick {
namespace {

// By button. A bought pack's number is also its item in the store.
constexpr std::array<double, 4> kPackCoins{500, 10'000, 150'000, 500'000};
constexpr double kWebSpacing = 30;

class IAPWindow : public Window {
public:
    explicit IAPWindow(const Blueprint& blueprint) : Window(blueprint) {
        for (int pack = 0; pack < std::ssize(kPackCoins); ++pack) {
            const std::string name = Format("iap{}", pack);
            GameButton& button = OnPress(name, [this, pack] { pack == 0 ? WatchVideo() : Buy(pack); });
            ShowBold(name + "/coins", Utils::StringFormatNumber(calculateCoinValue(pack)));
            if (pack == 0) continue;
            button.Child<TextField>("price_text").SetText(GoogleAPI::Instance().GetPriceForItem(pack));
            if (!Utils::IsMobile()) button.SetX(Stage::kWidth / 2.0 + (pack - 2) * (button.Width() + kWebSpacing));
        }
        if (!Utils::IsMobile()) Withdraw(m_videoPack);
        ShowVideoWait();
    }

private:
    static double calculateCoinValue(int pack) { return Model::Instance().ScaledToLevel(kPackCoins[pack]); }

    void Update(double /*t*/) override { ShowVideoWait(); }

    void ShowVideoWait() {
        const int left = Model::Instance().GetFreeCoinsTimeLeft();
        m_videoPack.Disable(left > 0);
        m_watchVideoText.SetText(left > 0 ? Utils::FormatTimeFromSeconds(left) : "WATCH VIDEO");
    }

    void WatchVideo() {
        PayForAdvert(calculateCoinValue(0));
        TesselController::Instance().ReportGameEvent("FreeGemsForVideo");
        Model::Instance().FreeCoinsWatched();
        ShowVideoWait();
    }

    // The answer may come after this window has gone, or under the next one.
    void Buy(int pack) {
        if (!Utils::IsMobile()) return Close();
        if (std::exchange(sm_buying.Value(), true)) return;
        GoogleAPI::Instance().BuyItem(
            pack, [pack, coins = calculateCoinValue(pack), close = Guarded([this] { Close(); })](int result) {
                sm_buying = false;
                if (result != GoogleAPI::TRANSACTION_SUCCESS) return;
                TesselController::Instance().ReportGameEvent(Format("BoughtIAPPack{}", pack));
                Model::Instance().EarnCoin(coins);
                Model::Instance().Save(true);
                close();
            });
    }

    static inline RunStatic<bool> sm_buying;

    GameButton& m_videoPack = Child<GameButton>("iap0");
    TextField& m_watchVideoText = Child<TextField>("iap0/watchVideo/cooldown");
};

const Behaviour<IAPWindow> kStore("IAPWindow");

}  // namespace
}  // namespace marrowick
