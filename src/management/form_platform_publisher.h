#pragma once
// The platform publisher deals screen "Platform publisher deal": the rival
// publishers with games planned or released, talks with one of them about
// making games for a platform design, and the deals signed for it.

#include <cstdint>

#include "engine/commands/platform_publisher_commands.h"
#include "platform/form.h"

struct TWorld;
class TBMPButton;
class TdxButton;
class TdxContainer;
class TdxToolButton;
class TEdit;
class TImage;
class TKxSpinEdit;
class TLabel;
class TListBox;
class TRichEdit;
class TswStringGrid;
class TUpDown;

class Tform_platformPublisher : public TForm {
    Q_OBJECT
public:
    explicit Tform_platformPublisher(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Lists the publishers and the design's deals (a Projects slot).
    void FillPublishers(int32_t project);
    void RefreshSignedPublishers();

    void swStringGrid1Click();
    void swStringGrid1HeadClick(int col);
    void dxButton3Click();  // "Suggest"
    void BMPButton3Click(); // "Make Deal"
    void BMPButton4Click(); // "Cancel": hides the negotiation panel
    void BMPButton1Click(); // "Close"

    const TPublisherNegotiation& Talks() const { return talks_; }

    TswStringGrid* swStringGrid1;
    TLabel* LBL_info1;
    TListBox* ListBox1;
    TdxContainer* dxContainer1; // the negotiation panel
    TRichEdit* RichEdit3;
    TLabel* publisher_comment;
    TLabel* LBL_MOOD;
    TImage* Image1;             // accepted
    TImage* Image2;             // refused
    TdxContainer* dxContainer3; // the offer
    TKxSpinEdit* KxSpinEdit1;
    TEdit* Edit2;
    TUpDown* UpDown1;
    TBMPButton* BMPButton2;
    TdxButton* dxButton3;
    TBMPButton* BMPButton3;
    TBMPButton* BMPButton4;
    TdxToolButton* dxToolButton1;
    TdxButton* dxButton2;
    TBMPButton* BMPButton1;
    TLabel* LBL_normal;
    TLabel* LBL_normal_blue;

private:
    // Copies the negotiation's state into the panel.
    void RefreshTalks();
    void WritePublisherSheet(const TPublisherRow& row);

    TPublisherNegotiation talks_;
    bool PublisherSortDescending = false;
    TWorld& world_;
};

extern Tform_platformPublisher* form_platformPublisher;

// Lists the publishers for the platform design in the Projects slot and
// shows the screen modally.
void ShowPlatformPublishers(int32_t project);
