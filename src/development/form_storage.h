#pragma once
// The warehouse screen "Storage": what lies in the company's warehouse, the
// storage space left, and the discard of one stored product.

#include "platform/form.h"

class TBMPButton;
class TLabel;
class TswStringGrid;
struct TWorld;

class TForm_storage : public TForm {
    Q_OBJECT
public:
    explicit TForm_storage(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    void RefreshStorageGrid();
    void FormShow() override;
    void StorageGrid1Click();
    void BMPButton1Click(); // "Discard"
    void BMPButton2Click(); // "Close"

    TswStringGrid* StorageGrid1;
    TBMPButton* BMPButton1;
    TBMPButton* BMPButton2;
    TLabel* LBL_max_storage;
    TLabel* LBL_storage;
    TLabel* Label2;
    TLabel* Label3;

private:
    TWorld& world_;
};

extern TForm_storage* Form_storage;
