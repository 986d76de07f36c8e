#pragma once
// What the product status screen shows of one finished product when the
// desktop opens it from its products panel: the money figures, the price,
// which of its panels show, and its text block, for a product that is ready
// for release and for one on the market. Fields are named after the product
// screen's controls.

#include <cstdint>
#include <string>
#include <vector>

struct TWorld;
struct TPlatform;

// A piece of the text block in one of the screen's four text fonts; a line
// ends where the text holds "\r\n".
enum class TTextFont { Text, Value, Bold, Header };
struct TTextPiece {
    std::string Text;
    TTextFont Font = TTextFont::Text;
};

struct TProductDetailsView {
    bool Exists = false;
    int32_t Kind = 0; // TProductType, 2 for an engine
    // The key pair the product screen remembers (ShowProductStatus).
    int32_t Key = 0;
    int32_t Row = 0;
    std::string Label_projectName;
    std::string LBL_expence;
    std::string LBL_sales;
    std::string LBL_Earn;
    std::string LBL_price;
    std::string lbl_hw_cost;
    std::string Edit1;
    bool HypeVisible = true;
    int32_t QProgressBar2_hypemeter = 0;
    bool HypeSet = false;      // a game leaves the meter where it was
    bool dxContainer3 = false; // engine improvements
    bool dxContainer4 = false; // release, analysis, budget pricing
    bool dxContainer5 = false; // chart pictures
    bool BMPButton2 = false;   // "Release"
    bool dxButton2 = false;    // "Upgrade Engine"
    bool dxbutton3Enabled = true;
    bool BudgetEnabled = false; // BMPButtonbig1 and BMPButtonbig4
    // Ready products open centred on the click's height, released ones in
    // the middle of the desktop.
    bool CentreOnDesktop = false;
    std::vector<TTextPiece> RichEdit1;
};

// The view of a ready product (the ready list's entry) and of a released
// one; Exists is false for an entry that is no such product.
TProductDetailsView ReadyProductView(const TWorld& world, int32_t product);
TProductDetailsView ReleasedProductView(const TWorld& world, int32_t product);

// A platform's chips and memory: "Configuration :", the main CPU, the other
// chips it has, and its memory.
std::vector<TTextPiece> PlatformConfiguration(const TWorld& world, const TPlatform& platform);

// Where the product screen opens for a click at the cursor.
struct TScreenPlace {
    int X = 0;
    int Y = 0;
};
TScreenPlace ProductViewPlace(bool centreOnDesktop, int cursorX, int cursorY, int viewWidth,
                              int viewHeight, int desktopTop, int desktopHeight);
