// A rectangle of the screen as the window system shows it: its pixels, and a BMP file of them.
#pragma once

#include <windows.h>

#include <stdio.h>
#include <string.h>
#include <string>

struct ScreenPixels {
    BITMAPINFOHEADER info; // 24 bits per pixel, the bottom row first
    std::string rows;      // each row padded to a multiple of 4 bytes

    int Width() const { return info.biWidth; }
    int Height() const { return info.biHeight; }
    // The pixel 'x' across and 'y' down from the top left corner.
    COLORREF At(int x, int y) const {
        size_t rowBytes = ((size_t)info.biWidth * 3 + 3) & ~(size_t)3;
        const unsigned char *p =
            (const unsigned char *)rows.data() + rowBytes * (size_t)(Height() - 1 - y) + 3 * x;
        return RGB(p[2], p[1], p[0]);
    }
};

// Copies the screen's pixels inside 'rect' (screen coordinates); false for an empty rectangle.
inline bool CaptureScreen(const RECT &rect, ScreenPixels *pixels) {
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) {
        return false;
    }
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    bool copied = BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    SelectObject(memory, old);

    memset(&pixels->info, 0, sizeof(pixels->info));
    pixels->info.biSize = sizeof(pixels->info);
    pixels->info.biWidth = width;
    pixels->info.biHeight = height;
    pixels->info.biPlanes = 1;
    pixels->info.biBitCount = 24;
    pixels->info.biCompression = BI_RGB;
    size_t rowBytes = ((size_t)width * 3 + 3) & ~(size_t)3;
    pixels->rows.assign(rowBytes * (size_t)height, '\0');
    copied = copied && GetDIBits(memory, bitmap, 0, (UINT)height, &pixels->rows[0],
                                 (BITMAPINFO *)&pixels->info, DIB_RGB_COLORS) == height;
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return copied;
}

// Writes the pixels as a 24-bit BMP file.
inline bool SaveBmp(const ScreenPixels &pixels, const char *path) {
    BITMAPFILEHEADER header;
    memset(&header, 0, sizeof(header));
    header.bfType = 0x4D42;
    header.bfOffBits = sizeof(header) + sizeof(pixels.info);
    header.bfSize = header.bfOffBits + (DWORD)pixels.rows.size();
    FILE *file = fopen(path, "wb");
    if (!file) {
        return false;
    }
    bool written = fwrite(&header, sizeof(header), 1, file) == 1 &&
                   fwrite(&pixels.info, sizeof(pixels.info), 1, file) == 1 &&
                   fwrite(pixels.rows.data(), 1, pixels.rows.size(), file) == pixels.rows.size();
    return fclose(file) == 0 && written;
}
