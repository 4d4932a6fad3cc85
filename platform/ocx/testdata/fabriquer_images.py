#!/usr/bin/env python3
# Makes images.rtf: one paragraph of text with a PNG, a JPEG and a
# device-independent bitmap, in the shape editors write pictures
# (\*\shppict with a \nonshppict fallback, goal sizes in twips).
# Needs ImageMagick's convert for the JPEG. Run once; the output is kept.
import binascii, struct, subprocess, zlib, os

def png(w, h, rgb):
    raw = b''.join(b'\x00' + bytes(rgb) * w for _ in range(h))
    def chunk(t, d):
        return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))

def dib(w, h, bgr):
    ligne = bytes(bgr) * w
    ligne += b'\x00' * ((4 - len(ligne) % 4) % 4)
    pixels = ligne * h
    return struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0) + pixels

def hexa(b):
    h = binascii.hexlify(b).decode()
    return '\n'.join(h[i:i + 64] for i in range(0, len(h), 64))

ici = os.path.dirname(os.path.abspath(__file__))
p = png(4, 3, (255, 0, 0))
open('/tmp/_vert.png', 'wb').write(png(5, 2, (0, 255, 0)))
subprocess.run(['convert', '/tmp/_vert.png', '-quality', '90', '/tmp/_vert.jpg'], check=True)
j = open('/tmp/_vert.jpg', 'rb').read()
d = dib(2, 2, (255, 0, 0))
rtf = ('{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}}\n'
       '{\\*\\generator Editeur d\'essai;}\\viewkind4\\uc1\n'
       '\\pard\\plain\\f0\\fs24 Rouge {\\*\\shppict{\\pict{\\*\\picprop}\\pngblip\\picw4\\pich3\\picwgoal600\\pichgoal450\n'
       + hexa(p) + '}}{\\nonshppict{\\pict\\wmetafile8\\picw4\\pich3 0100090000}}'
       ' vert {\\pict\\jpegblip\\picw5\\pich2\\picwgoal150\\pichgoal60\n' + hexa(j) + '}'
       ' bleu {\\pict\\dibitmap0\\picw2\\pich2\\picwgoal30\\pichgoal30\n' + hexa(d) + '}.\\par\n}\n')
open(os.path.join(ici, 'images.rtf'), 'w', newline='\n').write(rtf)
