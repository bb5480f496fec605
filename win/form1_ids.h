#pragma once
// Control identifiers of the Win32 window and the names they stand for. The
// identifiers reach the window in WM_COMMAND; the names are the controls'
// names, for the window's tests and for anyone looking at it with a spy.

#include <cstddef>

namespace sa {

enum Form1Id : int {
    // 1 and 2 are IDOK and IDCANCEL, which the dialog manager sends for
    // Enter and Esc without a default button: no control takes them.
    kIdPanel1 = 100,
    kIdPanel2,
    kIdPanel3,
    kIdPanel4,
    kIdPanel5,
    kIdPanel6,
    kIdPanel7,
    kIdButton1,
    kIdButton2,
    kIdButton3,
    kIdButton4,
    kIdButtonExe,
    kIdComboBox1,
    kIdComboBox2,
    kIdComboBox3,
    kIdComboBox4,
    kIdEdit1,
    kIdGroupBox1,
    kIdRadioButton1,
    kIdRadioButton2,
    kIdRadioButton3,
    kIdLabelFName,
    kIdLabel5,
    kIdLabel6,
    kIdLabel7,
    kIdLabel14,
    kIdLabel15,
    kIdLabelM,
    kIdLabelS1,
    kIdLabelS2,
    kIdLabelS3,
    kIdLabelS4,
    kIdLabelS5,
    kIdLabelS6,
    kIdLabelS7,
    kIdMemo1,
    kIdPageControl1,
    kIdTabSheet1,
    kIdTabSheet2,
    kIdTabSheet3,
    kIdTabSheet4,
    kIdSG1,
    kIdSG2,
    kIdSG3,
    kIdEnd
};

struct Form1ControlName {
    int id;
    const wchar_t* name;
};

inline constexpr Form1ControlName kForm1ControlNames[] = {
    {kIdPanel1, L"Panel1"},
    {kIdPanel2, L"Panel2"},
    {kIdPanel3, L"Panel3"},
    {kIdPanel4, L"Panel4"},
    {kIdPanel5, L"Panel5"},
    {kIdPanel6, L"Panel6"},
    {kIdPanel7, L"Panel7"},
    {kIdButton1, L"Button1"},
    {kIdButton2, L"Button2"},
    {kIdButton3, L"Button3"},
    {kIdButton4, L"Button4"},
    {kIdButtonExe, L"ButtonExe"},
    {kIdComboBox1, L"ComboBox1"},
    {kIdComboBox2, L"ComboBox2"},
    {kIdComboBox3, L"ComboBox3"},
    {kIdComboBox4, L"ComboBox4"},
    {kIdEdit1, L"Edit1"},
    {kIdGroupBox1, L"GroupBox1"},
    {kIdRadioButton1, L"RadioButton1"},
    {kIdRadioButton2, L"RadioButton2"},
    {kIdRadioButton3, L"RadioButton3"},
    {kIdLabelFName, L"LabelFName"},
    {kIdLabel5, L"Label5"},
    {kIdLabel6, L"Label6"},
    {kIdLabel7, L"Label7"},
    {kIdLabel14, L"Label14"},
    {kIdLabel15, L"Label15"},
    {kIdLabelM, L"LabelM"},
    {kIdLabelS1, L"LabelS1"},
    {kIdLabelS2, L"LabelS2"},
    {kIdLabelS3, L"LabelS3"},
    {kIdLabelS4, L"LabelS4"},
    {kIdLabelS5, L"LabelS5"},
    {kIdLabelS6, L"LabelS6"},
    {kIdLabelS7, L"LabelS7"},
    {kIdMemo1, L"Memo1"},
    {kIdPageControl1, L"PageControl1"},
    {kIdTabSheet1, L"TabSheet1"},
    {kIdTabSheet2, L"TabSheet2"},
    {kIdTabSheet3, L"TabSheet3"},
    {kIdTabSheet4, L"TabSheet4"},
    {kIdSG1, L"SG1"},
    {kIdSG2, L"SG2"},
    {kIdSG3, L"SG3"},
};

// The name of a control identifier, or nullptr.
inline const wchar_t* Form1ControlNameOf(int id) {
    for (const Form1ControlName& n : kForm1ControlNames)
        if (n.id == id)
            return n.name;
    return nullptr;
}

} // namespace sa
