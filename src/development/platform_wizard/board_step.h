#pragma once
// The board step of the platform wizard: the board options, the chips the
// player drags about the motherboard, their connections and the paid board
// test with its heat zones. Its controls are part of the wizard form (its
// layout rows lie on the container "dxContainer5"); this object binds them
// by name, handles them and keeps the design's board fields up to date.

#include <array>
#include <functional>
#include <random>
#include <span>

#include <QObject>

#include "engine/platform_design/board_test.h"
#include "engine/platform_design/motherboard.h"
#include "platform/controls/control.h"

class QWidget;
class TBMPButton;
class TComboBox;
class TDIBContainer;
class TDIBImage;
class TDIBImageContainer;
class TDIBImageListComponent;
class TForm;
class TImage;
class TLabel;
class TMemo;
class TShape;
class TStringGrid;
class TTimer;
class TdxButton;
class TdxCheckbox;
class TdxContainer;
class TAbstractSuperDIB;
struct TControlSpec;
struct TPlatformDesign;
struct TWorld;

class THwBoardStep : public QObject {
    Q_OBJECT
public:
    // The rows of the board step, on the container "dxContainer5".
    static std::span<const TControlSpec> Layout();

    // Binds the controls built from Layout() on the form.
    THwBoardStep(TWorld& world, TForm& form, TPlatformDesign& design);

    // The chip step's "Continue": fills the options from the chosen chips
    // and the company's research and shows the board step.
    void Enter();
    // Places the chips for the current options; the wizard's opening calls
    // it too.
    void SetUpBoardStep();
    void HideHeatZones();

    // "Continue" after a passed test: the design's board fields are current.
    std::function<void()> OnContinue;
    // "Cancel": the form asks and closes.
    std::function<void()> OnCancel;

    ~THwBoardStep() override;

    // The board's chips as the test and the wires see them.
    const TMotherboard& Board() const { return board_; }
    // The last test's outcome.
    const TBoardTestResult& LastTest() const { return lastTest_; }
    void ShowHeatZones();
    void ClampChipsToBoard();

private:
    // The rows, each with the member it is kept in and its handlers.
    static const TControlSpec kRows[];

    void ConnectHandlers();
    void CpuSpeedChange();
    void BoardMouseMove(TShiftState shift, int x, int y);
    void PointerMouseMove(TShiftState shift, int x, int y);
    void StartDesignClick();
    void ContinueClick();
    void CancelClick();
    void MakePictures();
    void LoadBoardPicture();
    void ReadOptions();
    void PlaceChipControls();
    void ReadChipPlaces();
    void DisableContinue();
    void RunCheck();
    void RunBoardTest();
    void CloseTest();
    void BlinkTestDone();
    void BoardAfterPaint(TAbstractSuperDIB& dib);

    TWorld& world_;
    TForm& form_;
    TPlatformDesign& design_;
    TMotherboard board_;
    TBoardPicture background_;
    // Which board picture shows is the screen's own draw: the game's
    // generator stays untouched, so a design plays the same without it.
    std::minstd_rand pictureDraws_{std::random_device{}()};
    TBoardTestResult lastTest_;

    TdxContainer* dxContainer5 = nullptr;
    TDIBImageContainer* DIBImageContainer1 = nullptr;
    TDIBImageContainer* DIBImageContainer2 = nullptr;
    TDIBContainer* DIBContainer2 = nullptr;
    TDIBContainer* DIBContainer3 = nullptr;
    std::array<TDIBImage*, BoardChipCount> chips_{};
    std::array<TDIBImage*, BoardChipCount> heat_{};
    TComboBox* ComboBox1 = nullptr;
    TComboBox* ComboBox2 = nullptr;
    TComboBox* ComboBox3 = nullptr;
    TComboBox* ComboBox4 = nullptr;
    TComboBox* ComboBox5 = nullptr;
    TLabel* Label43 = nullptr;
    TLabel* Label40 = nullptr;
    TLabel* Label41 = nullptr;
    TLabel* Label42 = nullptr;
    TLabel* Label37 = nullptr;
    TLabel* Label16 = nullptr;
    TLabel* Label17 = nullptr;
    TLabel* lbl_co = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label89 = nullptr;
    TdxCheckbox* dxCheckbox1 = nullptr;
    TdxCheckbox* dxCheckbox2 = nullptr;
    TdxCheckbox* dxCheckbox3 = nullptr;
    TdxCheckbox* dxCheckbox4 = nullptr;
    TdxCheckbox* dxCheckbox5 = nullptr;
    TStringGrid* StringGrid1 = nullptr;
    TBMPButton* BMPButton1 = nullptr;
    TBMPButton* BMPButton3 = nullptr;
    TBMPButton* BMPButton7 = nullptr;
    TBMPButton* BMPButton2 = nullptr;
    TdxButton* dxButton1 = nullptr;
    TdxContainer* dxContainer9 = nullptr;
    TdxContainer* dxContainer3 = nullptr;
    TMemo* Memo1 = nullptr;
    QWidget* KxSpeedButton1 = nullptr; // the test panel's "Test Done" speed button
    TDIBImageListComponent* Images_chips = nullptr;
    TDIBImageListComponent* Images_Motherboards = nullptr;
    // The step's backgrounds: factory, blue and gray.
    TDIBImageListComponent* images_back = nullptr;
    TShape* Shape1 = nullptr;
    TImage* Image1 = nullptr;
    TTimer* Timer1 = nullptr;
};
