#pragma once
// The desktop's stand-in for a rewarded video: a full-screen card that counts down the seconds
// of the "video" and has a close button. Closing before the end leaves without the reward; the
// ad service decides what watching earns. Nothing is fetched and nothing is tracked.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/services/ad_presenter.h"
#include "game/foundation/text_keys.h"
#include "game/menus/fixed_labels.h"

namespace gb {
class Text;
}  // namespace gb

namespace gb::game {

class VideoCard : public gb::Component {
public:
    VideoCard();

    void Start() override;
    void Update() override;

    void PUB_Present(float seconds, std::function<void()> close);
    void PUB_Dismiss();
    // The card's close button.
    void BTN_Close();
    bool PUB_Shown() const { return m_Close != nullptr; }

    gb::Text* m_CountText = nullptr;
    FixedLabels m_Labels;

private:
    void ShowCount();

    std::function<void()> m_Close;
    float m_Left = 0.0f;
};

// What the ad service holds to put the card on screen; it lives as long as the card does.
class VideoCardPresenter : public gb::AdPresenter {
public:
    explicit VideoCardPresenter(VideoCard& card) : card_(card) {}
    void present(float seconds, std::function<void()> close) override { card_.PUB_Present(seconds, std::move(close)); }
    void dismiss() override { card_.PUB_Dismiss(); }

private:
    VideoCard& card_;
};

}  // namespace gb::game
