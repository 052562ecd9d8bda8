/* The one translation unit that compiles the stb image reader and writer and the rectangle packer. */
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

/* No single allocation of the reader may pass this bound, which rt::Bitmap sets for each decode
   from the picture's size limits (per thread: decodes run on worker threads too). A small
   picture whose compressed data inflates without end then fails with "outofmem" instead of
   exhausting memory. */
static _Thread_local size_t purrloft_stbi_limit = SIZE_MAX;

void purrloft_stbi_set_allocation_limit(size_t bytes) { purrloft_stbi_limit = bytes; }
size_t purrloft_stbi_allocation_limit(void) { return purrloft_stbi_limit; }

static void* purrloft_stbi_malloc(size_t bytes) { return bytes > purrloft_stbi_limit ? NULL : malloc(bytes); }
static void* purrloft_stbi_realloc(void* block, size_t bytes) {
    return bytes > purrloft_stbi_limit ? NULL : realloc(block, bytes);
}

#define STBI_MALLOC(bytes) purrloft_stbi_malloc(bytes)
#define STBI_REALLOC(block, bytes) purrloft_stbi_realloc(block, bytes)
#define STBI_FREE(block) free(block)

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#include <stb_image.h>
#include <stb_image_write.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
