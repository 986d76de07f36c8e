#include "management/form_platform_publisher.h"

Tform_platformPublisher* form_platformPublisher = nullptr;

Tform_platformPublisher::Tform_platformPublisher() : TForm("form_platformPublisher", "Platform publisher deal") {}
