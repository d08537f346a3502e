// SPDX-License-Identifier: MIT
// Speed buttons: small picture buttons for tool bars that never take the focus.
#pragma once

#include <memory>

#include "wyntra/vcl/controls/WinControl.h"
#include "wyntra/vcl/graphics/Bitmap.h"

namespace vcl {

class TSpeedButton : public TGraphicControl {
    VCL_CLASS(TSpeedButton, TGraphicControl)

    // 23 x 22 pixels, raised, one image per glyph.
    explicit TSpeedButton(TComponent* owner);
    ~TSpeedButton() override;

    // The picture: NumGlyphs images of equal width side by side, the first shown while the
    // button is enabled, the second while it is disabled (else Qt's greyed first one). The
    // colour of its bottom-left pixel is see-through. Form files hold it as binary data,
    // "Glyph.Data = { ... }" (TBitmap::Data).
    TBitmap* Glyph() const { return FGlyph.get(); }
    void SetGlyph(const TBitmap* value) { FGlyph->Assign(value); }
    // 1 to 4; other values are ignored.
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int value);
    // Flat: no frame until the mouse is over the button.
    bool Flat() const { return FFlat; }
    void SetFlat(bool value);

    // Fires OnClick, as a release of the left button over the enabled button does.
    void Click() override;
    // The backend's entry point: the user clicked the button.
    void HandleClick();

protected:
    void FontChanged() override;
    void TextChanged() override;
    // The caption, or for a button that shows only its glyph the hint.
    String DefaultAccessibleName() const override;

private:
    void GlyphChanged(TObject*);

    std::unique_ptr<TBitmap> FGlyph;
    int FNumGlyphs = 1;
    bool FFlat = false;
};

// Makes TSpeedButton known to the form reader.
void RegisterButtonControls();

}  // namespace vcl
