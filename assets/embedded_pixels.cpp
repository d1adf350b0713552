// Builds the block of painted pixels (see picture_pixels.h) into the program as
// read-only data, byte for byte as the painter wrote it: pages of it are read from
// the executable only when a picture is drawn, and nothing is decoded.
#include "assets/embedded_pixels.h"

#ifndef NEFELIO_PICTURE_PIXELS_FILE
#error "NEFELIO_PICTURE_PIXELS_FILE names the painted block of pixels"
#endif

// Aligned for the toolkit's fast copies of whole rows. The section and symbol types
// are spelled with %, which every ELF target's assembler takes (@ starts a comment
// on some).
asm(".section .rodata.nefelio_picture_pixels, \"a\", %progbits\n"
    ".balign 64\n"
    ".globl nefelio_picture_pixels\n"
    ".type nefelio_picture_pixels, %object\n"
    "nefelio_picture_pixels:\n"
    ".incbin \"" NEFELIO_PICTURE_PIXELS_FILE
    "\"\n"
    ".globl nefelio_picture_pixels_end\n"
    "nefelio_picture_pixels_end:\n"
    ".size nefelio_picture_pixels, nefelio_picture_pixels_end - nefelio_picture_pixels\n"
    ".previous\n");
