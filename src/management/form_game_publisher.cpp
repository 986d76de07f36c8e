#include "management/form_game_publisher.h"

TForm_GamePublisher* Form_GamePublisher = nullptr;

TForm_GamePublisher::TForm_GamePublisher() : TForm("Form_GamePublisher", "") {}
