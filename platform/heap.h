#pragma once

namespace quillmend {

// Sets the heap up so that freed memory goes back to the system rather than staying with the
// process: blocks from 1 MiB up get pages of their own, given back when freed, and a heap's free
// top is given back once it is that big. The C library would otherwise raise both bounds after
// the first big block freed (to 32 MiB and twice that), and the big temporaries of a sort or a
// listing, made on several threads, would stay resident in each thread's heap after the work is
// done: every sort of the message list would leave the process bigger. (A lower bound costs the
// filtered load, whose bodies of a few hundred KiB would each get pages of their own.) Called
// once at the window's start; where the C library has no such settings, nothing happens.
void KeepHeapSmall() noexcept;

// Gives the free memory of every heap back to the system, the pages inside free blocks too, not
// only each heap's free top: for the end of a long operation (a load, a job, a sort) whose many
// small temporaries, freed in no order, would otherwise leave holes the process keeps resident
// until something else happens to fill them. Takes a few milliseconds; where the C library has
// no such call, nothing happens.
void GiveBackFreeHeap() noexcept;

} // namespace quillmend
