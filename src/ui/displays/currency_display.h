#pragma once

#include "ui/engine_types.h"

namespace Morvale::Halcyn::UI {

class SingleCurrencyDisplay;

/// The currency bar: it feeds its three counters from the profile in every frame.
class CurrencyDisplay final : public CanvasElement {
public:
    Ref<SingleCurrencyDisplay> softText, hardText, energyText;

    /// While false, only the counters that ignore the lock change their text.
    static bool AllowChanges();
    static void SetAllowChanges(bool value);

    void ShowAddButtons(bool visible);

    void OnWake() override;
    void OnFrame() override;
};

/// The action of a counter's add button.
class Common_ShowCurrencyPanel final : public Component {
public:
    int currency = 0; ///< 0 soft, 1 hard, 2 energy

    void OnClickAddCurrency();
};

/// Shows the bar outside the menus, without its add buttons. In a scene that has none, nothing happens.
class InGameCurrenciesActivator final : public Component {
public:
    Ref<Object> currencies;

    static void Show();
    static void Hide();

    void OnWake() override;
};

} // namespace Morvale::Halcyn::UI
