#pragma once
// The question dialog: a header, a read-only text and one or two buttons
// ("Yes"/"No" or "Ok"/"Cancel").

#include "platform/form.h"
#include "platform/std_controls.h"

class ZEZ2Uvuriz : public TForm {
    Q_OBJECT
public:
    ZEZ2Uvuriz();
    std::span<const TControlSpec> Layout() const override;

    // Shows the dialog modally; true when the first button closed it. Any
    // other way of closing counts as the second button.
    bool ShowBox(const std::string& header, const std::string& body, bool showSecond, bool yesNo);

    TLabel* Header;
    TRichEdit* Body;
    TButton* BMPButton1;
    TButton* BMPButton2;

    void BMPButton1Click();
    void BMPButton2Click();
};

extern ZEZ2Uvuriz* ZEZ2UvurizInstance;
