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
constexpr int kVideoPack = 0;
constexpr int kMiddlePack = 2;
constexpr double kWebSpacing = 30;

class IAPWindow : public Window {
public:
    explicit IAPWindow(const Blueprint& blueprint) : Window(blueprint) {
        for (int pack = 0; pack < std::ssize(kPackCoins); ++pack) {
            const std::string name = Format("iap{}", pack);
            GameButton& button = OnPress(name, [this, pack] { pack == kVideoPack ? WatchVideo() : Buy(pack); });
            ShowBold(name + "/coins", Utils::StringFormatNumber(calculateCoinValue(kPackCoins[pack])));
            if (pack == kVideoPack) continue;
            button.Child<TextField>("price_text").SetText(GoogleAPI::Instance().GetPriceForItem(pack));
            if (Utils::IsMobile()) continue;
            button.SetX(Stage::kWidth / 2.0 + (pack - kMiddlePack) * (button.Width() + kWebSpacing));
        }
        if (!Utils::IsMobile()) Withdraw(m_videoPack);
        ShowVideoWait();
    }

private:
    struct Purchase {
        int pack;
        double coins;  // as they stood when the pack was pressed
        Ref<IAPWindow> window;
    };

    static double calculateCoinValue(double base) { return Model::Instance().ScaledToLevel(base); }

    void Update(double /*t*/) override { ShowVideoWait(); }

    void ShowVideoWait() {
        const int left = Model::Instance().GetFreeCoinsTimeLeft();
        if (std::exchange(m_secondsShown, left) == left) return;
        m_videoPack.Disable(left > 0);
        m_watchVideoText.SetText(left > 0 ? Utils::FormatTimeFromSeconds(left) : "WATCH VIDEO");
    }

    void WatchVideo() {
        PayForAdvert(calculateCoinValue(kPackCoins[kVideoPack]));
        TesselController::Instance().ReportGameEvent("FreeGemsForVideo");
        Model::Instance().FreeCoinsWatched();
        ShowVideoWait();
    }

    void Buy(int pack) {
        if (!Utils::IsMobile()) return Close();
        if (m_buying.Value()) return;
        m_buying = Purchase{pack, calculateCoinValue(kPackCoins[pack]), this};
        GoogleAPI::Instance().BuyItem(pack, GooglePurchaseCallback);
    }

    static void GooglePurchaseCallback(int code) {
        const Purchase purchase = *std::exchange(m_buying.Value(), std::nullopt);
        if (code != GoogleAPI::TRANSACTION_SUCCESS) return;
        TesselController::Instance().ReportGameEvent(Format("BoughtIAPPack{}", purchase.pack));
        Model::Instance().EarnCoin(purchase.coins);
        Model::Instance().Save(true);
        if (purchase.window) purchase.window->Close();
    }

    // One at a time. The store may answer after its window has gone, or under the next one.
    static inline RunStatic<std::optional<Purchase>> m_buying;

    GameButton& m_videoPack = Child<GameButton>("iap0");
    TextField& m_watchVideoText = Child<TextField>("iap0/watchVideo/cooldown");
    int m_secondsShown = -1;
};

const Behaviour<IAPWindow> kStore("IAPWindow");

}  // namespace
}  // namespace marrowick
