#pragma once
// The drawable area in pixels, as the backend reports it.
namespace engine {

class Screen {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    float dpi() const { return dpi_; }
    // Drawable pixels per window point: 2 on a high-DPI display that doubles, else 1.
    float pixelRatio() const { return pixelRatio_; }
    void SetPixelRatio(float ratio) { pixelRatio_ = ratio > 0.0f ? ratio : 1.0f; }
    void SetSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }
    void SetDpi(float dpi) { dpi_ = dpi; }

private:
    int width_ = 1080;
    int height_ = 1920;
    float dpi_ = 160.0f;
    float pixelRatio_ = 1.0f;
};

}  // namespace engine
