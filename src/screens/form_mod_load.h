#pragma once
// The MOD chooser "Choose a MOD": lists the MOD files of the MODS folder
// with the default entry on top and shows the selected one's description.

#include <functional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/std_controls.h"

struct TWorld;

class TForm_mod_load : public TForm {
    Q_OBJECT
public:
    explicit TForm_mod_load(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    void CheckListBox1Click();
    void dxButton1Click(); // "Choose"
    void dxButton2Click(); // "Cancel"
    void URLtransparantLabel6Click();

    // Lists the MODs and shows the first entry (done when the form shows).
    void ListMods();
    std::vector<std::string> Entries() const;
    int SelectedIndex() const;
    void Select(int index);
    std::string Description() const;

    // The folder that holds the MODS folder (the program folder).
    std::string ProgramDir;
    // Receives the chosen MOD's description for the start screen's MOD
    // label.
    std::function<void(const std::string&)> OnModLabel;

    TListBox* ListBox1;
    TMemo* Memo1;
    TButton* dxButton1;
    TButton* dxButton2;
    TLabel* URLtransparantLabel6;

protected:
    void FormShow() override;

private:
    void ShowLines(const std::vector<std::string>& lines);
    TWorld& world_;
};

extern TForm_mod_load* Form_mod_load;
