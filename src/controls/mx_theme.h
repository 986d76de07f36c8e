#pragma once
// Whether the Mx controls draw through a visual style. This platform has no
// visual-styles library, so the answer is always no and every Mx control
// draws its classic look; each control asks here and nowhere else.

inline bool IsThemed()
{
    return false;
}
