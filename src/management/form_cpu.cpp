#include "management/form_cpu.h"

Tform_cpu* form_cpu = nullptr;

Tform_cpu::Tform_cpu() : TForm("form_cpu", "CPU sales") {}
