#pragma once
// What the product development status screen shows of one task of the
// player: the product's names, kind and design score, the warehouse figures,
// the platforms a game is made for, and the leader's status sentence with
// the two choices it allows (improve for 8 more weeks, finish). Fields are
// named after the screen's controls.

#include <cstdint>
#include <string>

struct TWorld;

// The status sentence ("\r\n" breaks lines) and which choices it allows.
struct TProjectFinishedText {
    std::string Text;
    bool ImproveEnabled = false;
    bool FinishEnabled = false;
};
TProjectFinishedText ProjectFinishedText(const TWorld& world, int32_t slot);

struct TProjectFinishedView {
    bool Exists = false; // false for a slot outside 1..500 or a free slot
    bool Platform = false;
    std::string LBL_Name;
    std::string LBL_proj_name;
    std::string LBL_Type;
    std::string LBL_subtype;
    std::string lbl_quality;
    std::string LBL_stock;
    std::string LBL_storage;
    std::string Label8; // freelancers and platforms of a game task
    std::string LBL_status;
    bool BMPButtonbig1 = false; // "Improve\product" enabled
    bool BMPButtonbig2 = false; // " Finish\project" enabled
};
TProjectFinishedView ProjectFinishedView(const TWorld& world, int32_t slot);
