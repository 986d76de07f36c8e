#pragma once
// The "Genre Demand" window: for each of the first nine genres already
// available, a meter of its popularity now and a one-word prognosis.

#include <array>

#include "platform/form.h"

struct TWorld;
class TBMPButton;
class TPanel;
class TQProgressBar;

class TForm_genredemands : public TForm {
    Q_OBJECT
public:
    explicit TForm_genredemands(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    void BMPButton1Click(); // "Close"
    void RefreshGenreDemands();

    // A demand row: the row panel, the genre name, the prognosis and the
    // meter. The rows exist once the window has shown or been refreshed.
    struct TDemandRow {
        TPanel* Row = nullptr;
        TPanel* Name = nullptr;
        TPanel* Prognosis = nullptr;
        TQProgressBar* Meter = nullptr;
    };
    const TDemandRow& GenreDemandRow(int row) const { return GenreDemandRows[row - 1]; }

    TPanel* Panel1;
    TBMPButton* BMPButton1;
    // The first row, which the others copy: the name, the meter, the
    // prognosis.
    TPanel* Panel2;
    TQProgressBar* QProgressBar1;
    TPanel* Panel6;

protected:
    void FormShow() override;

private:
    void FormCreate();
    void BuildRows();

    std::array<TDemandRow, 50> GenreDemandRows;
    TWorld& world_;
};

extern TForm_genredemands* Form_genredemands;

// Opens the genre demand window (modeless); closed first when it is
// showing, so every opening refills it.
void ShowGenreDemands();
