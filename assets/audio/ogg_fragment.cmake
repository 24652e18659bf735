# Rewrites a music fragment ({"sv_x": "sv_x.wav"}) to name the compressed files.
file(READ ${IN} text)
string(REPLACE ".wav\"" ".ogg\"" text "${text}")
file(WRITE ${OUT} "${text}")
