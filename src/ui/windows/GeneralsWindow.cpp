// The choice of one general, or of none.
#include "model/GeneralManager.h"
#include "model/Model.h"
#include "ui/windows/Window.h"

namespace marrowick {
namespace {

// One general's card.
class TigersBackground : public Clip {
public:
    using Clip::Clip;

    void Init(int index) {
        // Generals count from 0 and frames from 1, so general 0 has portrait frame 1.
        Child("portrait").GotoAndStop(index + 1);
        m_btnSelect.eventButtonPressed = [this, index] {
            // The model must change before the event, because the window answers the event by
            // reading the selection back from the model.
            Choose(index);
            Perform(eventSelect);
        };
        m_btnSelected.eventButtonPressed = [this] {
            // No card has the index -1, so after this every card shows as unselected.
            Choose(-1);
            Perform(eventSelected);
        };
    }

    void SetSelected(bool selected) {
        m_btnSelected.SetVisible(selected);
        m_btnSelect.SetVisible(!selected);
        GotoAndStop(selected ? 2 : 1);
    }

    Action eventSelect;
    Action eventSelected;  // the general has been dismissed

private:
    static void Choose(int index) {
        // The old general is removed while the model still holds his index. With 2 chosen and 0
        // pressed, 2 is removed, 0 is selected, and only then is 0 stored. Storing first would
        // remove the new general instead of the old one.
        GeneralManager::Instance().RemoveGeneralWidthIndex(Model::Instance().GetSelectedGeneral());
        GeneralManager::Instance().SelectGeneralWithIndex(index);
        Model::Instance().SetSelectedGeneral(index);
    }

    GameButton& m_btnSelect = Child<GameButton>("btnSelect");
    GameButton& m_btnSelected = Child<GameButton>("btnSelected");
};

class GeneralsWindow : public Window {
public:
    explicit GeneralsWindow(const Blueprint& blueprint) : Window(blueprint) {
        // The number of cards found so far is both the next name and the next index. The search
        // ends at the first gap, so the layout must number its cards from general0 without a
        // break.
        while (auto* card = FindChild<TigersBackground>(Format("generals/general{}", m_generals.size()))) {
            card->Init(static_cast<int>(m_generals.size()));
            // Either event refreshes all the cards, since choosing one general also changes the
            // card of the one before.
            card->eventSelect = card->eventSelected = [this] { SetupGenerals(); };
            m_generals.push_back(card);
        }
        SetupGenerals();
    }

private:
    void SetupGenerals() {
        const int selected = Model::Instance().GetSelectedGeneral();
        for (int i = 0; i < std::ssize(m_generals); ++i) m_generals[i]->SetSelected(i == selected);
    }

    std::vector<TigersBackground*> m_generals;
};

const Behaviour<TigersBackground> kCard("TigersBackground");
const Behaviour<GeneralsWindow> kGenerals("GeneralsWindow");

}  // namespace
}  // namespace marrowick
