// The game's numbered text styles: a size, a colour and, for some, a border.
#pragma once

class D_Label;

// Sets the font size from a design size, allowing for the UI scale and the language's correction.
void setLabelFontSize(D_Label* label, float designSize);

class LabelUtils {
public:
    static constexpr int kSelectedTabStyle = 71;
    static constexpr int kPlainTabStyle = 72;

    // Styles run from 1 to 72; any other number, or a null label, changes nothing.
    static void SetLabelStyle(D_Label* label, int style);

    // `SetLabelStyle1` to `SetLabelStyle72`.
    // clang-format off
#define LABEL_STYLE(n) static void SetLabelStyle##n(D_Label* label) { SetLabelStyle(label, n); }
    LABEL_STYLE(1) LABEL_STYLE(2) LABEL_STYLE(3) LABEL_STYLE(4) LABEL_STYLE(5) LABEL_STYLE(6)
    LABEL_STYLE(7) LABEL_STYLE(8) LABEL_STYLE(9) LABEL_STYLE(10) LABEL_STYLE(11) LABEL_STYLE(12)
    LABEL_STYLE(13) LABEL_STYLE(14) LABEL_STYLE(15) LABEL_STYLE(16) LABEL_STYLE(17) LABEL_STYLE(18)
    LABEL_STYLE(19) LABEL_STYLE(20) LABEL_STYLE(21) LABEL_STYLE(22) LABEL_STYLE(23) LABEL_STYLE(24)
    LABEL_STYLE(25) LABEL_STYLE(26) LABEL_STYLE(27) LABEL_STYLE(28) LABEL_STYLE(29) LABEL_STYLE(30)
    LABEL_STYLE(31) LABEL_STYLE(32) LABEL_STYLE(33) LABEL_STYLE(34) LABEL_STYLE(35) LABEL_STYLE(36)
    LABEL_STYLE(37) LABEL_STYLE(38) LABEL_STYLE(39) LABEL_STYLE(40) LABEL_STYLE(41) LABEL_STYLE(42)
    LABEL_STYLE(43) LABEL_STYLE(44) LABEL_STYLE(45) LABEL_STYLE(46) LABEL_STYLE(47) LABEL_STYLE(48)
    LABEL_STYLE(49) LABEL_STYLE(50) LABEL_STYLE(51) LABEL_STYLE(52) LABEL_STYLE(53) LABEL_STYLE(54)
    LABEL_STYLE(55) LABEL_STYLE(56) LABEL_STYLE(57) LABEL_STYLE(58) LABEL_STYLE(59) LABEL_STYLE(60)
    LABEL_STYLE(61) LABEL_STYLE(62) LABEL_STYLE(63) LABEL_STYLE(64) LABEL_STYLE(65) LABEL_STYLE(66)
    LABEL_STYLE(67) LABEL_STYLE(68) LABEL_STYLE(69) LABEL_STYLE(70) LABEL_STYLE(71) LABEL_STYLE(72)
#undef LABEL_STYLE
    // clang-format on
};
