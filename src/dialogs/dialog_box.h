#pragma once
// The second question dialog: a header, a wrapped text and "Yes"/"No" or a
// single "Ok". ShowDialogBox returns its answer.

#include "platform/form.h"
#include "platform/std_controls.h"

class ZEZ2UvurizBox : public TForm {
    Q_OBJECT
public:
    ZEZ2UvurizBox();
    std::span<const TControlSpec> Layout() const override;

    // Shows the dialog modally; returns true only when "Yes" closed it.
    bool ShowDialogBox(const std::string& header, const std::string& text, bool yesNo);

    TLabel* LBL_Header;
    TLabel* LBL_text;
    TButton* BMPButton1; // "Yes"
    TButton* BMPButton2; // "No"
    TButton* BMPButton3; // "Ok"

    void BMPButton1Click();
    void BMPButton2Click();
    void BMPButton3Click();

private:
    bool answeredYes_ = false;
};

extern ZEZ2UvurizBox* ZEZ2UvurizBoxInstance;
